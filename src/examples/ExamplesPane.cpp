/*
 * Fills a window's txExamples text area with a function's example text, scrolled back to its top.
 */
#include "ExamplesPane.h"

#include "ExampleTable.h"
#include "TextArea.h"

namespace examples {

void setUpExamples(fw::Window& window, const fw::Text& name) {
    window.need<fw::TextArea>("txExamples").setScrollPosition(0);
    window.need<fw::TextArea>("txExamples").setText(exampleTextOf(name));
}

} // namespace examples
