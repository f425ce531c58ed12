/*
 * Turns table rows into live displays for the tab classes derived from it. A derived constructor
 * first binds the tab's names and condition, then has its table built, either filtered by a key
 * set or whole. Conditions are not settled at construction: they are wrapped in update handlers
 * that question the shared context again at each update. The opening display is chosen last, once
 * the rows are built.
 */
#include "display/principal/onglets/OngletPrincipal.h"

#include "display/principal/onglets/ActivationHorsSaisie.h"
#include "display/principal/onglets/MondeArbrePrincipal.h"
#include "display/principal/onglets/ListeEtAffichageOV.h"

namespace orv {

namespace {

constexpr const char* ActionPublipostageCourrier = "TSXActionPublipostageCourrierOV";
constexpr const char* ActionPublipostageSMS = "TSXActionPublipostageSMSOV";

} // namespace

// The context is kept by reference and read by the update handlers, so it must outlive the tab.
TOngletPrincipal::TOngletPrincipal(TOnglets* ACollection, const QString& AID, const IMondeArbrePrincipal& AContexte,
                                   const QString& AClasseListe)
    : TSXOnglet(ACollection, AID), FContexte(AContexte), FClasseListe(AClasseListe)
{
}

void TOngletPrincipal::LierOnglet(TTextesNoeud ATextes, TConditionAffichage ACondition)
{
    std::function<bool()> condition;
    // The wrapper is made only for a real condition. Wrapping an empty one would give a non-empty
    // function, which MiseAJourTextes would call, and calling the empty function inside throws.
    if (ACondition)
        condition = [this, c = std::move(ACondition)] { return c(FContexte); };
    OnUpdate = MiseAJourTextes(std::move(ATextes), std::move(condition));
    OnQueryActivate = &ActivationHorsSaisie;
}

TListeEtAffichageOV* TOngletPrincipal::ConstruireAffichage(const TDescriptionAffichage& ADescription)
{
    // The key becomes the display's identifier. When no display comes back, the row is skipped:
    // both building loops ignore the result and go on.
    auto* affichage = CreerDans<TListeEtAffichageOV>(Affichages(), QString::fromLatin1(ADescription.Cle));
    if (!affichage)
        return nullptr;
    affichage->SetGraphic(GetImage(QString::fromLatin1(ADescription.Image)));
    switch (ADescription.Liste) {
    case TypeListeAffichage::Onglet:
        affichage->SetClassListe(FClasseListe);
        break;
    // Only the primary list is set here; the secondary one is filled in by the update handler
    // below.
    case TypeListeAffichage::OngletPrimaireSeule:
        affichage->ClassListePrimaire = FClasseListe;
        break;
    case TypeListeAffichage::Aucune:
        break;
    case TypeListeAffichage::Autre:
        affichage->SetClassListe(QString::fromLatin1(ADescription.ClasseListe));
        break;
    }
    affichage->ClassAffichage = QString::fromLatin1(ADescription.ClasseAffichage);
    // The new display becomes the tab's current one until the next is built; the query is
    // still the root's here.
    affichage->Activer(false, false);
    affichage->OnQueryActivate = &ActivationHorsSaisie;
    std::function<bool()> condition;
    if (ADescription.Condition)
        condition = [this, c = ADescription.Condition] { return c(FContexte); };
    TTextesNoeud textes{ADescription.Nom, {}, ADescription.Description};
    if (ADescription.Liste == TypeListeAffichage::OngletPrimaireSeule) {
        // The student selection list goes with the timetable only on a base that manages students.
        affichage->OnUpdate = [this, affichage, maj = MiseAJourTextes(std::move(textes))](
                                  TObject* AContexte, TObjetAffichage& AObjet, bool& AChange) {
            maj(AContexte, AObjet, AChange);
            affichage->ClassListeSecondaire =
                FContexte.GestionParEleves() ? QStringLiteral("TFicheListeElevesSelection") : QString();
        };
    } else {
        affichage->OnUpdate = MiseAJourTextes(std::move(textes), std::move(condition));
    }
    // SansOptions sets the two action classes and leaves the options unset, which is not the same
    // as a list: Option0 gives the list [0] and Option1 gives [1].
    if (ADescription.Publipostage != TypePublipostage::Aucun) {
        affichage->ClasseActionPublipostageCourrier = QString::fromLatin1(ActionPublipostageCourrier);
        affichage->ClasseActionPublipostageSMS = QString::fromLatin1(ActionPublipostageSMS);
        if (ADescription.Publipostage != TypePublipostage::SansOptions) {
            const QList<int> options{ADescription.Publipostage == TypePublipostage::Option0 ? 0 : 1};
            affichage->OptionsPublipostageCourrier = options;
            affichage->OptionsPublipostageSMS = options;
        }
    }
    return affichage;
}

void TOngletPrincipal::ConstruireSelonCles(const std::vector<TDescriptionAffichage>& ATable,
                                           const TEnsembleCles& AEnsemble)
{
    if (AEnsemble.empty()) {
        // Nothing to show: the tab stays in its bar's collection, hidden and inactive, and no
        // update brings it back.
        ModeCalculVisibilite = TypeModeCalculVisibilite::MCV_Manuel;
        // The earlier handler is moved into the new one; calling the member from inside would
        // recurse without end. It runs first, so names still follow the language, but its
        // condition may set Visible to true, hence the flags forced afterwards. The change is
        // cleared too, as the tab ends as hidden as it began.
        OnUpdate = [maj = std::move(OnUpdate)](TObject* AContexte, TObjetAffichage& AObjet, bool& AChange) {
            if (maj)
                maj(AContexte, AObjet, AChange);
            AObjet.Visible = false;
            AObjet.Actif = false;
            AChange = false;
        };
        // Set here as well, so that the tab is hidden before its first update.
        Visible = false;
        Actif = false;
        return;
    }
    for (const TDescriptionAffichage& description : ATable)
        if (AEnsemble.count(QString::fromLatin1(description.Cle)))
            ConstruireAffichage(description);
    // This comes after the loop because each display built took the current place in turn. If the
    // first key matches no row, no display is current: a students' tab given AUTRE and LISTE
    // builds LISTE but opens on nothing.
    Affichages().SetAffichageCourant(Affichages().AffichageDeID(PremiereCle(AEnsemble)));
}

void TOngletPrincipal::ConstruireTous(const std::vector<TDescriptionAffichage>& ATable, const QString& ACleCourante)
{
    for (const TDescriptionAffichage& description : ATable)
        ConstruireAffichage(description);
    Affichages().SetAffichageCourant(Affichages().AffichageDeID(ACleCourante));
}

} // namespace orv
