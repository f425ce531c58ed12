#pragma once
// The shared picture cache: pictures of the program's resources by name, loaded once from
// ":/orvanel/images/<name>.png". The cache keeps them; callers never free them.

#include <QString>

class QImage;

namespace orv {

// The picture of that name; an empty picture when no resource has it.
const QImage& DonnerImageDepuisCache(const QString& ANom);
// The resource path of a picture name.
QString CheminImageRessource(const QString& ANom);

} // namespace orv
