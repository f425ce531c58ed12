/*
 * Keeps the duration on the list's own widget as a dynamic property.
 */
#include "controls/listeskinnee/DureeHintListe.h"

#include <QVariant>
#include <QWidget>

namespace orv {

namespace {

constexpr char ProprieteDureeHint[] = "orvDureeHint";

} // namespace

void DefinirDureeHintListe(QWidget& AListe, int32_t ADuree)
{
    AListe.setProperty(ProprieteDureeHint, ADuree);
}

int32_t DureeHintListe(const QWidget& AListe)
{
    const QVariant duree = AListe.property(ProprieteDureeHint);
    // A property never set reads as an invalid QVariant, whose toInt() would give 0 instead of -1.
    return duree.isValid() ? duree.toInt() : DureeHintParDefaut;
}

} // namespace orv
