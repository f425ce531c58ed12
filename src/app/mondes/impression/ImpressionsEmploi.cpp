/*
 * Declares the timetable print dialog for each grid display, for mailing and for web publication,
 * and registers the one maker that serves them all. Entries share a class name and differ by path
 * and settings key, so the dialog's type never depends on the tab.
 */
#include "app/mondes/impression/ImpressionsEmploi.h"

#include "app/mondes/impression/MondeImpressionEmploiProgramme.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "screens/impression/emplois/FicheImpressionEmploi.h"
#include "printing/listes/DefinitionImpressionOV.h"

#include <QStringList>

#include <array>

namespace orv {

namespace {

// A null ClePublication means that the tab has no web publication entry.
struct TEntreeEmploi
{
    const char16_t* Onglet;
    const char16_t* Cle;
    // Also a web publication entry, under that key.
    const char16_t* ClePublication;
};

// A course's and a booking request's grid print the resource the grid shows, with the settings
// of its kind: their own key keeps none. While such a grid shows no resource the catalogue offers
// no print there.
constexpr std::array<TEntreeEmploi, 7> EntreesEmploi{{
    {u"PROFESSEURS", u"ImpEnseignantOZM", u"ImpEnseignantOZMHTML"},
    {u"CLASSES", u"ImpDiplomeOZM", u"ImpDiplomeOZMHTML"},
    {u"ETUDIANTS", u"ImpEtudiantOZM", nullptr},
    {u"GROUPES", u"ImpGroupeOZM", nullptr},
    {u"SALLES", u"ImpSalleOZM", u"ImpSalleOZMHTML"},
    {u"COURS", u"ImpAucunePropriete", nullptr},
    {u"DEMANDE", u"ImpAucunePropriete", nullptr},
}};

} // namespace

// Adds seven grid entries, seven mail entries and three publication entries. The teachers' row
// gives {"PROFESSEURS", "GRILLEOZMNG"} under "ImpEnseignantOZM", the same path for mail, and that
// path followed by "PUBLIHTML" under "ImpEnseignantOZMHTML".
void DeclarerImpressionsEmploi(IDefinitionImpressionOV& ACatalogue)
{
    const QString classe = QString::fromLatin1(NomClasseFicheImpressionEmploi);
    const QString grille = QStringLiteral("GRILLEOZMNG");
    for (const TEntreeEmploi& e : EntreesEmploi) {
        const QStringList chemin{QString::fromUtf16(e.Onglet), grille};
        ACatalogue.AjouterImpression(classe, chemin, QString::fromUtf16(e.Cle));
        // The mail entry takes no class or key of its own, just the path declared on the line
        // before, so both must use the same chemin.
        ACatalogue.AjouterImpressionMail(chemin);
    }
    // A second pass places the publication entries after all the grid entries; they get no mail
    // entry.
    for (const TEntreeEmploi& e : EntreesEmploi)
        if (e.ClePublication)
            ACatalogue.AjouterImpression(classe, {QString::fromUtf16(e.Onglet), grille, QStringLiteral("PUBLIHTML")},
                                         QString::fromUtf16(e.ClePublication));
}

// The maker stores a copy of AMonde and calls it at each opening, so a world made after
// registration is still found.
void EnregistrerFicheImpressionEmploi(TRegistreFichesImpression& ARegistre, std::function<TMondeImpressionEmploiProgramme*()> AMonde)
{
    ARegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpressionEmploi),
                          [AMonde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              TMondeImpressionEmploiProgramme* monde = AMonde ? AMonde() : nullptr;
                              // World and base come from the same object, so the dialog cannot be
                              // given the base of another world.
                              return monde ? FairePossede<TFicheImpressionEmploi>(*monde, monde->Base(), AProprietaire).release()
                                           : nullptr;
                          });
}

void RetirerFicheImpressionEmploi(TRegistreFichesImpression& ARegistre)
{
    ARegistre.Retirer(QString::fromLatin1(NomClasseFicheImpressionEmploi));
}

} // namespace orv
