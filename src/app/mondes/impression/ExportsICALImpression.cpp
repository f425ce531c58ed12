/*
 * Declares the iCalendar export dialogs in the print catalogue and supplies the makers that build
 * them. The two sides meet through the dialog's class name: a catalogue entry carries it, and the
 * registry files the maker under the same string. The world is asked for when a dialog is made,
 * not at registration, so makers can be registered before a base opens.
 */
#include "app/mondes/impression/ExportsICALImpression.h"

#include "platform/rtl/Possede.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "screens/impression/ical/FicheExportAutomatiqueICAL.h"
#include "screens/impression/ical/FicheExportICAL.h"
#include "printing/listes/DefinitionImpressionOV.h"

#include <QStringList>

#include <array>

namespace orv {

namespace {

// One tab with its two settings keys, one for each dialog.
struct TEntreeExportICAL
{
    const char16_t* Onglet;
    const char16_t* CleManuelle;
    const char16_t* CleAutomatique;
};

// The order matters: the first row also lends its keys to the entries declared without a tab, so
// the teachers must stay first.
constexpr std::array<TEntreeExportICAL, 4> EntreesExportICAL{{
    {u"PROFESSEURS", u"ImpEnseignantIcal", u"ImpEnseignantAutoIcal"},
    {u"CLASSES", u"ImpDiplomeIcal", u"ImpDiplomeAutoIcal"},
    {u"ETUDIANTS", u"ImpEtudiantIcal", u"ImpEtudiantAutoIcal"},
    {u"SALLES", u"ImpSalleIcal", u"ImpSalleAutoIcal"},
}};

} // namespace

// Adds ten entries, five for each dialog: one per tab, then one whose path is the sheet alone.
void DeclarerImpressionsExportICAL(IDefinitionImpressionOV& ACatalogue)
{
    const QString manuelle = QString::fromLatin1(NomClasseFicheExportICAL);
    const QString feuille = QStringLiteral("EXPORTICAL");
    for (const TEntreeExportICAL& e : EntreesExportICAL)
        ACatalogue.AjouterImpression(manuelle, {QString::fromUtf16(e.Onglet), feuille}, QString::fromUtf16(e.CleManuelle));
    // With no tab in the path the first row's key is used, so {"EXPORTICAL"} shares
    // "ImpEnseignantIcal" with {"PROFESSEURS", "EXPORTICAL"}.
    ACatalogue.AjouterImpression(manuelle, {feuille}, QString::fromUtf16(EntreesExportICAL[0].CleManuelle));
    const QString automatique = QString::fromLatin1(NomClasseFicheExportAutomatiqueICAL);
    const QString feuilleAuto = QStringLiteral("EXPORTAUTOMATIQUEICAL");
    for (const TEntreeExportICAL& e : EntreesExportICAL)
        ACatalogue.AjouterImpression(automatique, {QString::fromUtf16(e.Onglet), feuilleAuto},
                                     QString::fromUtf16(e.CleAutomatique));
    ACatalogue.AjouterImpression(automatique, {feuilleAuto}, QString::fromUtf16(EntreesExportICAL[0].CleAutomatique));
}

void EnregistrerFichesExportICAL(TRegistreFichesImpression& ARegistre, std::function<TMondeExportICAL*()> AMonde)
{
    ARegistre.Enregistrer(QString::fromLatin1(NomClasseFicheExportICAL),
                          [AMonde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              // An empty AMonde counts as no world, since calling an empty
                              // std::function would throw.
                              TMondeExportICAL* monde = AMonde ? AMonde() : nullptr;
                              // release() gives up ownership here: the dialog leaves as a raw
                              // pointer that this code no longer frees.
                              return monde ? FairePossede<TFicheExportICAL>(*monde, AProprietaire).release() : nullptr;
                          });
    ARegistre.Enregistrer(QString::fromLatin1(NomClasseFicheExportAutomatiqueICAL),
                          [AMonde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
                              TMondeExportICAL* monde = AMonde ? AMonde() : nullptr;
                              return monde ? FairePossede<TFicheExportAutomatiqueICAL>(*monde, AProprietaire).release()
                                           : nullptr;
                          });
}

// The makers keep copies of AMonde, so what it captures must stay valid until both names are
// withdrawn here.
void RetirerFichesExportICAL(TRegistreFichesImpression& ARegistre)
{
    ARegistre.Retirer(QString::fromLatin1(NomClasseFicheExportICAL));
    ARegistre.Retirer(QString::fromLatin1(NomClasseFicheExportAutomatiqueICAL));
}

} // namespace orv
