/*
 * Declares three planning dialogs in the print catalogue (per week, general and unavailability)
 * and registers a maker for each. Tables give the tab and settings key of each entry, and the
 * declaring function adds the display part of the path. The makers fetch the world and the user's
 * settings when a dialog is opened; a missing world stops the making, while missing settings are
 * passed on as null.
 */
#include "app/mondes/impression/ImpressionsPlannings.h"

#include "app/mondes/impression/MondeImpressionEmploiProgramme.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/occupation/FicheImpressionOccupation.h"
#include "screens/impression/plannings/FicheImpressionPlanningGeneral.h"
#include "screens/impression/plannings/FicheImpressionPlanningSemaine.h"

#include <QStringList>

#include <array>

namespace orv {

namespace {

// One row type serves the three tables; ClePlanning is read for the unavailability table alone,
// and stays null in the others.
struct TEntreePlanning
{
    const char16_t* Onglet;
    const char16_t* Cle;
    // The per-week planning entry of an unavailability grid.
    const char16_t* ClePlanning = nullptr;
};

// Each of these rows gives two entries, one to print and one to mail.
constexpr std::array<TEntreePlanning, 3> EntreesPlanningSemaine{{
    {u"PROFESSEURS", u"ImpEnseignantPlanningParSemaine"},
    {u"CLASSES", u"ImpDiplomePlanningParSemaine"},
    {u"SALLES", u"ImpSallePlanningParSemaine"},
}};

// The resource planning displays; the general planning of courses comes after them.
constexpr std::array<TEntreePlanning, 4> EntreesPlanningGeneral{{
    {u"PROFESSEURS", u"ImpEnseignantPlanningGeneral"},
    {u"CLASSES", u"ImpDiplomePlanningGeneral"},
    {u"SALLES", u"ImpSallePlanningGeneral"},
    {u"COURS", u"ImpCoursPlanningGeneral"},
}};

// Every row must fill ClePlanning: the declaring loop does not test it, and QString::fromUtf16
// turns a null pointer into a null string, which would leave the entry without a key.
constexpr std::array<TEntreePlanning, 4> EntreesOccupation{{
    {u"PROFESSEURS", u"ImpEnseignantIndisponibilite", u"ImpEnseignantIndisponibilitePlanning"},
    {u"CLASSES", u"ImpDiplomeIndisponibilite", u"ImpDiplomeIndisponibilitePlanning"},
    {u"GROUPES", u"ImpGroupeIndisponibilite", u"ImpGroupeIndisponibilitePlanning"},
    {u"SALLES", u"ImpSalleIndisponibilite", u"ImpSalleIndisponibilitePlanning"},
}};

// The maker of a dialog over the world and the user's settings; none without an open base.
template <class TFiche>
TRegistreFichesImpression::TFabrique Fabrique(std::function<TMondeImpressionEmploiProgramme*()> AMonde,
                                              std::function<TParametresUtilisateur*()> AParametres)
{
    // The functions are captured by value because the maker outlives this call; they are run at
    // each opening, so the dialog gets the world and settings of that moment.
    return [AMonde, AParametres](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        TMondeImpressionEmploiProgramme* monde = AMonde ? AMonde() : nullptr;
        if (!monde)
            return nullptr;
        // The world is dereferenced, hence the test above, whereas the settings go in as a pointer
        // that may be null.
        return FairePossede<TFiche>(*monde, monde->Base(), AParametres ? AParametres() : nullptr, AProprietaire).release();
    };
}

// The general planning dialog also asks for the days of the display it is opened from.
TRegistreFichesImpression::TFabrique FabriqueGeneral(std::function<TMondeImpressionEmploiProgramme*()> AMonde,
                                                     std::function<TParametresUtilisateur*()> AParametres,
                                                     std::function<const IMondeImpressionPlanning*()> AJours)
{
    // Same steps as Fabrique, written apart because this dialog's constructor takes one more
    // argument before the owner.
    return [AMonde, AParametres, AJours](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        TMondeImpressionEmploiProgramme* monde = AMonde ? AMonde() : nullptr;
        if (!monde)
            return nullptr;
        // AJours is asked at each opening, like the settings; without it, or when it answers null,
        // the dialog is still made and receives a null pointer.
        return FairePossede<TFicheImpressionPlanningGeneral>(*monde, monde->Base(), AParametres ? AParametres() : nullptr,
                                                             AJours ? AJours() : nullptr, AProprietaire)
            .release();
    };
}

} // namespace

// Adds three weekly entries with their three mail entries, four general ones and eight for
// unavailability. The order of registration in EnregistrerFichesPlannings is independent of this
// one, since the class names link the two.
void DeclarerImpressionsPlannings(IDefinitionImpressionOV& ACatalogue)
{
    const QString semaine = QString::fromLatin1(NomClasseFicheImpressionPlanningSemaine);
    for (const TEntreePlanning& e : EntreesPlanningSemaine) {
        // One list serves both calls, so the mail entry has exactly the path of the print entry,
        // for example {"SALLES", "PLANNINGHEBDONG"}.
        const QStringList chemin{QString::fromUtf16(e.Onglet), QStringLiteral("PLANNINGHEBDONG")};
        ACatalogue.AjouterImpression(semaine, chemin, QString::fromUtf16(e.Cle));
        ACatalogue.AjouterImpressionMail(chemin);
    }
    const QString general = QString::fromLatin1(NomClasseFicheImpressionPlanningGeneral);
    for (const TEntreePlanning& e : EntreesPlanningGeneral) {
        const QString onglet = QString::fromUtf16(e.Onglet);
        // The courses have a display of their own: "COURS" goes with "PLANNINGGENERALNG", while
        // "PROFESSEURS", "CLASSES" and "SALLES" go with "PLANNINGRESSNG".
        const QString affichage = onglet == u"COURS" ? QStringLiteral("PLANNINGGENERALNG") : QStringLiteral("PLANNINGRESSNG");
        ACatalogue.AjouterImpression(general, {onglet, affichage}, QString::fromUtf16(e.Cle));
    }
    const QString occupation = QString::fromLatin1(NomClasseFicheImpressionOccupation);
    const QString grille = QStringLiteral("GRILLEINDISPONG");
    for (const TEntreePlanning& e : EntreesOccupation)
        ACatalogue.AjouterImpression(occupation, {QString::fromUtf16(e.Onglet), grille}, QString::fromUtf16(e.Cle));
    // The same dialog again, one level deeper and under the second key: "GROUPES" has
    // "ImpGroupeIndisponibilite" at its grid and "ImpGroupeIndisponibilitePlanning" at {"GROUPES",
    // "GRILLEINDISPONG", "INDISPOSPLANNING"}.
    for (const TEntreePlanning& e : EntreesOccupation)
        ACatalogue.AjouterImpression(occupation, {QString::fromUtf16(e.Onglet), grille, QStringLiteral("INDISPOSPLANNING")},
                                     QString::fromUtf16(e.ClePlanning));
}

// Each maker takes its own copies of the functions, so whatever they capture must live until
// RetirerFichesPlannings. None of them is called during registration.
void EnregistrerFichesPlannings(TRegistreFichesImpression& ARegistre, std::function<TMondeImpressionEmploiProgramme*()> AMonde,
                                std::function<TParametresUtilisateur*()> AParametres,
                                std::function<const IMondeImpressionPlanning*()> AJours)
{
    ARegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpressionPlanningSemaine),
                          Fabrique<TFicheImpressionPlanningSemaine>(AMonde, AParametres));
    ARegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpressionOccupation),
                          Fabrique<TFicheImpressionOccupation>(AMonde, AParametres));
    // Only this dialog is handed AJours; the other two are made without it.
    ARegistre.Enregistrer(QString::fromLatin1(NomClasseFicheImpressionPlanningGeneral),
                          FabriqueGeneral(AMonde, AParametres, AJours));
}

// Must name the same three classes as the registration: a dialog added there needs its line here,
// or its maker would stay in the registry with its captured functions.
void RetirerFichesPlannings(TRegistreFichesImpression& ARegistre)
{
    ARegistre.Retirer(QString::fromLatin1(NomClasseFicheImpressionPlanningSemaine));
    ARegistre.Retirer(QString::fromLatin1(NomClasseFicheImpressionOccupation));
    ARegistre.Retirer(QString::fromLatin1(NomClasseFicheImpressionPlanningGeneral));
}

} // namespace orv
