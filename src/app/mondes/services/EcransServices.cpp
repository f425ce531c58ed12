/*
 * Binds the services display to an open base by filling a TMondeServices with callbacks over the
 * base, the user's rights, his column catalogue, the waiting box and the course sheet. One
 * TMondeServicesDeBase owns the services model, the column order and the world that refers to
 * both, so the three are made together and freed in a fixed order. The callbacks hold the base's
 * address or a reference to the course operations and look up the rest when called.
 * CreerEcransServices puts that object behind a family, which reaches the world through
 * Services().
 */
#include "app/mondes/services/EcransServices.h"

#include "app/mondes/colonnes/CatalogueSurListeProgramme.h"
#include "app/mondes/colonnes/ColonnesFamillesProgramme.h"
#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "display/composition/CompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "app/mondes/ecrans/EcransMonde.h"
#include "domain/cours/Cours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/InfosColonne.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "runtime/patience/RoutinesPatience.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/OrdreColonnesServices.h"
#include "screens/services/ecran/FicheAffichageServices.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/visibilite/Visibilites.h"

namespace orv {

// The services display's world with the key-column order it reads; the base's services model
// goes with it.
class TMondeServicesDeBase
{
public:
    // All three outlive this object.
    TMondeServicesDeBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TContexteOperationsCoursProgramme& AOperations);
    ~TMondeServicesDeBase();
    // The world refers to the model and the order of this very object, so a copy would need a
    // world rebuilt on its own two.
    TMondeServicesDeBase(const TMondeServicesDeBase&) = delete;
    TMondeServicesDeBase& operator=(const TMondeServicesDeBase&) = delete;

    // Lent to the caller: the pointer is good until the destructor resets FMonde.
    TMondeServices* Services() { return FMonde.get(); }

private:
    // The base's services model: its table and the extraction actions it replays live with the
    // world, which lives while its base is open.
    Possede<TModeleServices> FModele = FairePossede<TModeleServices>();
    Possede<TOrdreColonnesServices> FOrdre = FairePossede<TOrdreColonnesServices>();
    // Has no initializer, unlike the two above: the constructor's body makes it, once both objects
    // it refers to exist.
    Possede<TMondeServices> FMonde;
};

TMondeServicesDeBase::TMondeServicesDeBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                           TContexteOperationsCoursProgramme& AOperations)
{
    TBaseXiOV* base = &ABase;
    // The leading fields are given by position and the empty braces leave the callbacks unset;
    // those the display needs from here are then assigned by name. A field added among the leading
    // ones shifts this list.
    FMonde = FairePossede<TMondeServices>(
        TMondeServices{ABase, AParametres, *FModele, *FOrdre, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
    // The connected user's right to consult teachers and his data filter shape the rows.
    FMonde->PeutConsulterProfesseurs = [base] { return DroitUtilisateurEnseignantsConsult(*base); };
    // The net is looked up at each call, so the filter in force at that moment counts. Without a
    // user net, or without visibilities in it, nothing is filtered and the answer is true.
    FMonde->RessourceVisible = [base](uint32_t ARessource) {
        const auto* net = NetBaseDeLaBaseEn<const TSupNetBaseUtilisateur>(*base);
        const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
        return !visibilites || visibilites->RessourceEstVisibleSelonFiltrageAvecClasse(ARessource);
    };
    // The computation runs behind the program's waiting box, whose interrupt button it polls.
    FMonde->Attente = [](const TTravailProgression& ATravail) {
        ExecuterAvecPatienceProgression(
            TxtOuDefaut(u"SupConstCalcul_des_services_en_cours_...9", QStringLiteral("Calcul des services en cours...")),
            true, ATravail);
    };
    // Does nothing when there is no display engine or when its composition is of another type,
    // since the cast then gives null.
    FMonde->SignalerInterruption = [] {
        if (IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage())
            if (auto* composition = dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage()))
                composition->SetConstructionInterrompu(true);
    };
    // The course sheet of the course operations: the services' course rows load it.
    FMonde->CoursFiche = [&contexte = AOperations] {
        // Gives a copy of the numbers, so the caller may keep it while the sheet changes. An
        // absent sheet and an empty one both give an empty list.
        const TypeFicheCours* fiche = contexte.FicheCours();
        return fiche ? std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()) : std::vector<uint32_t>{};
    };
    FMonde->ChargerFiche = [&contexte = AOperations](const std::vector<uint32_t>& ACours) {
        // The set sorts the numbers and drops duplicates: 12, 7, 12 is selected as 7, 12.
        TContexteOperationsCours operations = contexte.Contexte();
        SelectionnerEnsembleCoursDansFicheCours(operations, std::set<uint32_t>(ACours.begin(), ACours.end()), true, false);
        // Decided on the sheet as the selection left it, not on ACours, so this test must follow
        // the selection; an absent or empty sheet is hidden.
        if (operations.Fiche && !operations.Fiche->Cours.empty())
            operations.Ecrans.AfficherFicheCours(false);
        else
            operations.Ecrans.MasquerFicheCours();
    };
    FMonde->MontrerFiche = [&contexte = AOperations] { contexte.Contexte().Ecrans.AfficherFicheCours(false); };
    FMonde->MasquerFiche = [&contexte = AOperations] { contexte.Contexte().Ecrans.MasquerFicheCours(); };
    // Takes a child course to its parent, one level up: child 40 with parent 12 gives 12. A course
    // not found, one that is not a child, or a child whose parent number is 0 gives its own number
    // back.
    FMonde->CoursDeFiche = [base](uint32_t ACours) {
        TypeCours cours;
        if (base->XiCours()->TryGet(ACours, cours) && cours.ParenteCours == TypeParenteCours::CoursFils)
            if (const uint32_t pere = base->RequetesCours()->NumeroPere(ACours); pere != 0)
                return pere;
        return ACours;
    };
    // The column catalogue of the users file, as the other lists read it.
    FMonde->AppliquerColonnes = [base](TSXSkinListe& AListe, TypeEnumereListe AGenre) {
        // Without a user net the call is still made, with a null catalogue; its result is dropped,
        // so the display is not told the outcome.
        auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(*base);
        (void)AppliquerCatalogueSurListe(net ? CatalogueColonnes(*net) : nullptr, AListe, AGenre, QString(), QString());
    };
    FMonde->AppliquerColonnesFamilles = [base](TSXSkinListe& AListe, TSXSkinListe* ATotaux, TypeEnumereListe AGenre,
                                               uint32_t APremierRang,
                                               const std::vector<TFamilleColonnesServices>& AFamilles) {
        AppliquerColonnesFamillesProgramme(*base, AListe, ATotaux, AGenre, APremierRang, AFamilles);
    };
    FMonde->PersonnaliserListe = [base](TypeEnumereListe AGenre) {
        OuvrirPersonnalisationDesListesProgramme(*base, AGenre, true);
    };
}

TMondeServicesDeBase::~TMondeServicesDeBase()
{
    // The world reads the column order and the model: it goes first, the model last.
    FMonde.reset();
    // The fields' own destruction, in reverse order of declaration, would come to the same; the
    // explicit resets keep the order even if the fields are rearranged.
    FOrdre.reset();
    FModele.reset();
}

Possede<TMondeDeBase<TMondeServicesDeBase>> CreerEcransServices(TRegistreClassesCadres& ARegistre,
                                                                 TContexteOperationsCoursProgramme& AOperations)
{
    // std::ref passes the operations object itself, not a copy: the world's callbacks capture a
    // reference to it and must see the program's own course sheet.
    return FairePossede<TEcransMonde<TMondeServicesDeBase, TEcranDuMonde<TFicheAffichageServices, &TMondeServicesDeBase::Services>>>(
        ARegistre, ecrans::FabriqueMonde<TMondeServicesDeBase>(std::ref(AOperations)));
}

} // namespace orv
