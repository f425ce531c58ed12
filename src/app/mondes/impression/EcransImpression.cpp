/*
 * Gathers the print worlds of an open base in one object and ties the print dialogs to them.
 * CreerEcransImpression declares the prints in the catalogue once, then hands over a function that
 * makes a TImpressionsDeBase when a base opens. That object builds its worlds in dependency order,
 * lends its formats to the catalogue and takes them back when it is destroyed. The dialogs reach
 * the worlds through functions that may answer null, and the lists are made late because they need
 * the user's settings.
 */
#include "app/mondes/impression/EcransImpression.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/impression/ExportsICALImpression.h"
#include "app/mondes/impression/ImpressionsCalendriers.h"
#include "app/mondes/impression/ImpressionsEtiquettes.h"
#include "app/mondes/impression/ImpressionsEmploi.h"
#include "app/mondes/impression/ImpressionsPlannings.h"
#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "app/mondes/impression/MondeImpressionCalendrierProgramme.h"
#include "app/mondes/impression/MondeImpressionEtiquetteProgramme.h"
#include "app/mondes/impression/MondeExportICALProgramme.h"
#include "app/mondes/impression/MondeImpressionEmploiProgramme.h"

#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/FormatsImpressionBase.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <utility>

namespace orv {

namespace {

// The dialogs of each print library as entries of the family (registered and withdrawn by their
// library's functions).
struct TFichesExportICAL
{
    // Each of these structures offers the same three static names, NomClasse, Enregistrer and
    // Retirer, which the screen templates below use without a common base class. A new family of
    // dialogs needs all three.
    static constexpr const char* NomClasse = NomClasseFicheExportICAL;
    static void Enregistrer(TRegistreFichesImpression& ARegistre, std::function<TMondeExportICAL*()> AMonde)
    {
        EnregistrerFichesExportICAL(ARegistre, std::move(AMonde));
    }
    static void Retirer(TRegistreFichesImpression& ARegistre) { RetirerFichesExportICAL(ARegistre); }
};

struct TFicheEmploi
{
    static constexpr const char* NomClasse = NomClasseFicheImpressionEmploi;
    static void Enregistrer(TRegistreFichesImpression& ARegistre, std::function<TMondeImpressionEmploiProgramme*()> AMonde)
    {
        EnregistrerFicheImpressionEmploi(ARegistre, std::move(AMonde));
    }
    static void Retirer(TRegistreFichesImpression& ARegistre) { RetirerFicheImpressionEmploi(ARegistre); }
};

// Over the timetable print world, the user's settings and the days of the planning display.
struct TFichesPlannings
{
    // These dialogs need three things from the base's object, so they take the whole object
    // instead of one world chosen by a member pointer.
    static constexpr const char* NomClasse = NomClasseFicheImpressionPlanningSemaine;
    static void Enregistrer(TRegistreFichesImpression& ARegistre, std::function<TImpressionsDeBase*()> AMonde)
    {
        // Each function copies AMonde and asks it again at the call, so no pointer to a closed
        // base is kept in between. When there is no object, all three answer null.
        EnregistrerFichesPlannings(
            ARegistre,
            [AMonde]() -> TMondeImpressionEmploiProgramme* {
                TImpressionsDeBase* monde = AMonde();
                return monde ? monde->Emploi() : nullptr;
            },
            [AMonde]() -> TParametresUtilisateur* {
                TImpressionsDeBase* monde = AMonde();
                return monde ? ParametresUtilisateurDeLaBase(&monde->Base()) : nullptr;
            },
            [AMonde]() -> const IMondeImpressionPlanning* {
                TImpressionsDeBase* monde = AMonde();
                return monde ? monde->JoursPlanning() : nullptr;
            });
    }
    static void Retirer(TRegistreFichesImpression& ARegistre) { RetirerFichesPlannings(ARegistre); }
};

struct TFicheCalendriers
{
    static constexpr const char* NomClasse = NomClasseFicheImpCalendrier;
    static void Enregistrer(TRegistreFichesImpression& ARegistre, std::function<IMondeImpressionCalendrier*()> AMonde)
    {
        EnregistrerFicheCalendriers(ARegistre, std::move(AMonde));
    }
    static void Retirer(TRegistreFichesImpression& ARegistre) { RetirerFicheCalendriers(ARegistre); }
};

struct TFicheEtiquettes
{
    static constexpr const char* NomClasse = NomClasseFicheImpressionEtiquette;
    static void Enregistrer(TRegistreFichesImpression& ARegistre, std::function<IMondeImpressionEtiquette*()> AMonde)
    {
        EnregistrerFicheEtiquettes(ARegistre, std::move(AMonde));
    }
    static void Retirer(TRegistreFichesImpression& ARegistre) { RetirerFicheEtiquettes(ARegistre); }
};

using TEcransImpression =
    TEcransMondeDans<TRegistreFichesImpression, TImpressionsDeBase,
                     TEcranDuMonde<TFichesExportICAL, &TImpressionsDeBase::ExportICAL>,
                     TEcranDuMonde<TFicheEmploi, &TImpressionsDeBase::Emploi>, TFichesPlannings,
                     TEcranDuMonde<TFicheCalendriers, &TImpressionsDeBase::Calendrier>,
                     TEcranDuMonde<TFicheEtiquettes, &TImpressionsDeBase::Etiquette>>;

} // namespace

// Builds the worlds in the order in which they need one another. Several keep a function that
// captures this, so the object must stay at the same address for as long as they live.
TImpressionsDeBase::TImpressionsDeBase(TBaseXiOV& ABase, const TContexteImpressions& AContexte)
    : FBase(ABase), FCatalogue(AContexte.Catalogue)
{
    (void)Listes();
    // The user's settings may come after the base's opening: the lists are made when first asked.
    FExportICAL = FairePossede<TMondeExportICALProgramme>(FBase, [this] { return Listes(); }, FCatalogue);
    // Without a catalogue only the ICAL export, and the lists when the settings are there, can
    // exist; the other worlds stay empty.
    if (!FCatalogue)
        return;
    // Takes the ICAL export world by dereferencing it, so that one must already be made.
    FEmploi = FairePossede<TMondeImpressionEmploiProgramme>(FBase, [this] { return Listes(); }, FCatalogue, *FExportICAL);
    // The function is copied out of the context, which need not outlive this constructor. An empty
    // function is turned into a null answer, so calling it is harmless.
    FEmploi->SetEnvoiCourriels([envoi = AContexte.EnvoiCourriels] { return envoi ? envoi() : nullptr; });
    FEmploi->SetDialogueEmail([dialogue = AContexte.DialogueEmail] { return dialogue ? dialogue() : nullptr; });
    // The calendars and the labels are built over the timetable world and so come after it.
    FCalendrier = FairePossede<TMondeImpressionCalendrierProgramme>(FBase, *FEmploi);
    FEtiquette = FairePossede<TMondeImpressionEtiquetteProgramme>(*FEmploi, FBase);
    FFormats = FairePossede<TFormatsImpression>(ContexteFormatsImpressionDeBase(FBase));
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(FBase);
    // Comes last, once the formats exist, and is paired with FermerBase in the destructor. A base
    // without a user net base opens with no column catalogue.
    FCatalogue->OuvrirBase(FFormats.get(), net ? CatalogueColonnes(*net) : nullptr);
}

TImpressionsDeBase::~TImpressionsDeBase()
{
    // The catalogue lets the formats go before they are freed (the members, in reverse order).
    if (FCatalogue)
        FCatalogue->FermerBase();
}

IListesImpression* TImpressionsDeBase::Listes()
{
    // Tried again at each call until the settings are there, then kept. A first call before the
    // user's settings gives null and a later one makes the lists, so a null answer must not be
    // remembered by the caller.
    if (!FListes)
        if (TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase))
            FListes = FairePossede<TListesImpressionProgramme>(FBase, *parametres,
                                                               FCatalogue ? &FCatalogue->TrisImpression() : nullptr);
    return FListes.get();
}

Possede<TMondeDeBase<TImpressionsDeBase>> CreerEcransImpression(TRegistreFichesImpression& ARegistre,
                                                                 TContexteImpressions AContexte)
{
    // Done before AContexte is moved into the function below, and outside it, so that opening a
    // second base doesn't declare the same prints again.
    if (AContexte.Catalogue) {
        DeclarerImpressionsExportICAL(*AContexte.Catalogue);
        DeclarerImpressionsEmploi(*AContexte.Catalogue);
        DeclarerImpressionsPlannings(*AContexte.Catalogue);
        DeclarerImpressionsCalendriers(*AContexte.Catalogue);
        DeclarerImpressionsEtiquettes(*AContexte.Catalogue);
    }
    // The world is made as soon as the base opens: the lists wait for the user's settings.
    return FairePossede<TEcransImpression>(
        ARegistre, [contexte = std::move(AContexte)](TBaseXiOV& ABase, TParametresUtilisateur*) {
            return FairePossede<TImpressionsDeBase>(ABase, contexte);
        });
}

} // namespace orv
