#pragma once

// Start-up steps, in the order _Main runs them.
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _MakeDefaultView();

// Runs the start-up steps and the event loop inside one guard; an escaping exception is reported
// once and ends them. Returns the exit status.
int _Main();

// Releases the shared objects after the loop: the About picture, the implicitly created windows,
// the open windows, the menu bar; then the application object.
void shutDown();
