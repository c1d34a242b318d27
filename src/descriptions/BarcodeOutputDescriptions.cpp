#include "Descriptions.h"

#include "JoinLines.h"

namespace Descriptions {

fw::Text getDescBarcode128() { return joinLines({}); }

fw::Text getDescBarcode39() { return joinLines({}); }

fw::Text getDescBarcode93() { return joinLines({}); }

fw::Text getDescBarcodeCodabar() { return joinLines({}); }

fw::Text getDescBarcodeEAN() { return joinLines({}); }

fw::Text getDescBarcodeI25() { return joinLines({}); }

fw::Text getDescBarcodePDF417() { return joinLines({}); }

fw::Text getDescBarcodeQR() { return joinLines({}); }

fw::Text getDescSaveAsBMPFile() { return joinLines({}); }

fw::Text getDescSaveAsEMFFile() { return joinLines({}); }

fw::Text getDescSaveAsGIFFile() { return joinLines({}); }

fw::Text getDescSaveAsJPGFile() { return joinLines({}); }

fw::Text getDescSaveAsPDFFile() { return joinLines({}); }

fw::Text getDescSaveAsPNGFile() { return joinLines({}); }

fw::Text getDescSaveAsSVGFile() { return joinLines({}); }

fw::Text getDescSaveAsTIFFile() { return joinLines({}); }

fw::Text getDescSendToClipboard() { return joinLines({}); }

} // namespace Descriptions
