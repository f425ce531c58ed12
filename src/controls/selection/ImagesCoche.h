#pragma once
// The check marks of the selection lists, drawn by the program: a green tick for a checked
// item, a grey one for a mixed state.

class QImage;

namespace orv {

const QImage& ImageCocheVerte();
const QImage& ImageCocheGrise();

} // namespace orv
