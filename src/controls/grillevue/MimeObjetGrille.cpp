#include "controls/grillevue/MimeObjetGrille.h"

namespace orv {

// Defined here so that the class has one type identity for every library that tests it.
TMimeObjetGrille::~TMimeObjetGrille() = default;

} // namespace orv
