/*
 * Builds, for one open base, the worlds that the call sheet, the calls-not-made list, the selector
 * and the two prints work over, and registers the screens that use them. The worlds are mostly
 * bundles of callbacks, so date, choice and resource are looked up at each call instead of being
 * copied. What they share is the TEtatAppels given by the caller: it holds the fallback date and a
 * guarded pointer to the last selector made. The selector's maker writes that pointer, and the
 * call sheet's callbacks read it through Selecteur(), falling back on the stored date and the list
 * selections when it is null.
 */
#include "app/mondes/appels/EcransAppels.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/appels/MondeImpAppelsNonFaitsProgramme.h"
#include "app/mondes/appels/MondeImpFeuillePresenceProgramme.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "printing/listes/DefinitionImpressionOV.h"

#include "core/trace/CallbackNotification.h"
#include "core/trace/PublisherStd.h"
#include "data/basexi/PublisherBaseXi.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "business/relations/AccesUtilisateur.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/basexi/BaseXi.h"
#include "data/basexi/ListeNetBases.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "rules/ressources/VisibiliteElements.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "screens/appels/ecran/FicheAffichageFeuilleAppel.h"
#include "app/mondes/grille/MondeCadresGrilleProgramme.h"
#include "screens/appels/ecran/FicheAppelsNonFaits.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/selecteur/EcrSelecteurPromotionsProfesseurs.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TMondeAppelsDeBase::TMondeAppelsDeBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TEtatAppels& AEtat,
                                       TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations)
    : FBase(ABase), FEtat(AEtat), FParametres(ClientParametresUtilisateur(AParametres))
{

    // The callbacks capture these pointers by value, since they run long after the constructor has
    // returned.
    TBaseXiOV* base = &ABase;
    TParametresUtilisateur* parametres = &AParametres;
    FMondeAppelsNonFaits = FairePossede<TMondeAppelsNonFaits>(TMondeAppelsNonFaits{*base, *FParametres, {}, {}, {}});
    // The screen's handler goes to FSuiviPeriode, which is declared before the worlds and so is
    // destroyed after them.
    FMondeAppelsNonFaits->DefinirSurChangementPeriode = [this](std::function<void()> AGestionnaire) {
        FSuiviPeriode.Definir(std::move(AGestionnaire));
    };

    // The callbacks below must be set before FMondeFeuilleAppel is made, because that world takes
    // its own copy of this structure.
    TMondeFeuilleAppel feuille{*base, *FParametres, {}, {}, {}, {}, {}};
    // The students' visibility kept in the user's settings file of the sheet's base: the call
    // sheet asks it while the data filter is on.
    feuille.EleveVisible = [base](uint32_t AEleve) {
        auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(*base);
        const TVisibiliteElements* visibilite = net ? TableVisibiliteElements(*net, TypeElementVisible::Eleve) : nullptr;
        // A student counts as visible when the base has no user settings or no visibility table
        // for students; only an existing table can hide one.
        return !visibilite || visibilite->EstVisible(AEleve);
    };
    feuille.Consultation = [] { return AccesUtilisateurCourant() == TypeAcces::Consultation; };
    feuille.Signaler = [](const QString& AMessage) {
        (void)OzmMessage(false, AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    };
    // Only a zero date is replaced. As the state outlives the base, a date set earlier, or seeded
    // by a previous base, is kept when the next base opens.
    if (FEtat.DateFeuilleAppel == 0)
        FEtat.DateFeuilleAppel = base->ParametresTemps()->NowEntrePremiereEtDerniereDate().Valeur();
    FMondeFeuilleAppel =
        FairePossede<TMondeEcranFeuilleAppel>(TMondeEcranFeuilleAppel{feuille, {}, {}, false, {}, nullptr, {}, {}});
    FMondeFeuilleAppel->Reglages = &parametres->AffichageFeuillleAppel;
    FCadres = FairePossede<TMondeCadresGrilleProgramme>(AOperations);
    // A plain pointer: FCadres keeps ownership, and being declared before FMondeFeuilleAppel it is
    // destroyed after it.
    FMondeFeuilleAppel->Cadres = FCadres.get();
    FMondeFeuilleAppel->ParametresGrille = parametres;
    FMondeFeuilleAppel->Choix = [this] {
        TFrameSelecteurPromotionsProfesseurs* s = Selecteur();
        // Without a selector the choice reads as 0, the same value as the classes' choice.
        return s ? s->DonnerChoix() : int32_t(0);
    };
    FMondeFeuilleAppel->Choisir = [this](int32_t AChoix) {
        if (TFrameSelecteurPromotionsProfesseurs* s = Selecteur())
            s->Choisir(AChoix);
    };
    FMondeFeuilleAppel->Date = [this] {
        if (TFrameSelecteurPromotionsProfesseurs* s = Selecteur())
            return s->DonnerDate();
        // Read from the state at each call, so a date given later through DefinirDateFeuilleAppel
        // is seen without rebuilding the world.
        return TDateTime(FEtat.DateFeuilleAppel);
    };
    // The first resource selected in the list the selector shows; without a selector the first
    // teacher, else the first class, selected in its list: a selection holds the resource
    // relations linking each resource to itself.
    FMondeFeuilleAppel->Ressource = [this, base]() -> uint32_t {
        // The order matters without a selector: teachers are searched first, then classes. With a
        // selector a single kind remains: for choice 0 only the classes' selection is read, and if
        // it is empty the answer is 0 even when a teacher is selected.
        std::vector<TypeGenreListe> genres{TypeGenreListe::GL_Professeur, TypeGenreListe::GL_Classe};
        if (TFrameSelecteurPromotionsProfesseurs* s = Selecteur())
            genres = {s->DonnerChoix() == 0 ? TypeGenreListe::GL_Classe : TypeGenreListe::GL_Professeur};
        for (TypeGenreListe genre : genres) {
            const TEMPLATE_ENSEMBLE<uint32_t>& selection = InfosListes()[size_t(genre)].Selection;
            for (uint32_t relation : selection.CopierVersTableau()) {
                TypeRelationRessources r;
                // Relations that the base does not find, or whose first resource is 0, are passed
                // over, and the search goes on to the next selected one.
                if (base->XiRelationRessources()->TryGet(relation, r) && r.NumeroRessource1 != 0)
                    return r.NumeroRessource1;
            }
        }
        return 0;
    };

    const TParametresTemps* temps = base->ParametresTemps();
    FMondeSelecteur = FairePossede<TMondeSelecteurPromotionsProfesseurs>();
    FMondeSelecteur->CreerListe = [&ARegistre](int32_t AChoix, QWidget* AParent) {
        // Choice 0 makes the class list and every other value the teacher list, the same split as
        // in the Ressource callback above.
        return ARegistre.Creer(QString::fromLatin1(AChoix == 0 ? TFicheListeClasse::NomClasse : TFicheListeProfesseur::NomClasse),
                               AParent);
    };
    FMondeSelecteur->PremiereDate = temps->PremiereDate();
    FMondeSelecteur->DerniereDate = temps->DerniereDate();
    // Held by address, unlike the two dates before it, so it stays tied to the base's time
    // parameters.
    FMondeSelecteur->JoursOuvres = &temps->JoursOuvres();
    FMondeSelecteur->Aujourdhui = [] { return Date(); };
    FMondeSelecteur->DaterListe = [](QWidget* AListe, TDateTime ADate) {
        // The list comes as a plain QWidget, so its real type decides which call is made; a widget
        // of neither type is left undated.
        if (auto* classes = dynamic_cast<TFicheListeClasse*>(AListe))
            classes->DefinirDateListe(ADate.Valeur());
        else if (auto* profs = dynamic_cast<TFicheListeProfesseur*>(AListe))
            profs->DefinirDateListe(ADate.Valeur());
    };

    // The attendance sheets: the call sheet lists teachers when its selector (else its resource
    // list) shows teachers.
    FMondeImpFeuillePresence = FairePossede<TMondeImpFeuillePresenceProgramme>(
        ABase, AParametres, *FParametres, AOperations.Catalogue(),
        [this] {
            // Asked when the print needs it, so it follows the selector of that moment. Without
            // one, any selection in the teachers' list means teachers, in line with the
            // teacher-first search of the call sheet.
            if (TFrameSelecteurPromotionsProfesseurs* s = Selecteur())
                return s->DonnerChoix() != 0;
            return !InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.EstVide();
        },
        [this] { return FMondeFeuilleAppel->Date(); });
    FMondeImpAppelsNonFaits = FairePossede<TMondeImpAppelsNonFaitsProgramme>(ABase, AParametres, *FParametres,
                                                                             AOperations.Catalogue());
}

TMondeAppelsDeBase::~TMondeAppelsDeBase()
{
}

TFrameSelecteurPromotionsProfesseurs* TMondeAppelsDeBase::Selecteur() const
{
    // The QPointer turns null by itself when the widget is destroyed, and the cast passes null on,
    // so callers have only to test the result.
    return dynamic_cast<TFrameSelecteurPromotionsProfesseurs*>(FEtat.Selecteur.data());
}

void TEtatAppels::DefinirDateFeuilleAppel(TDateTime ADate)
{
    // Kept as a plain number, where 0 stands for no date yet; the constructor of the next world
    // replaces a 0.
    DateFeuilleAppel = ADate.Valeur();
}

namespace {

// The selector of promotions or teachers, made over its part of the world; the one made last is
// kept in view by the family's state: the call sheet reads its date and choice.
struct TSelecteurAppels
{
    static constexpr const char* NomClasse = TFrameSelecteurPromotionsProfesseurs::NomClasse;

    // Gives this struct the registration entry that TEcranDuMonde uses. The world is asked for
    // each time a selector is made, not at registration, so one registration serves successive
    // bases.
    static void Enregistrer(TRegistreClassesCadres& ARegistre, std::function<TMondeAppelsDeBase*()> AMonde)
    {
        const QString classe = QString::fromLatin1(NomClasse);
        ARegistre.Enregistrer(classe, [AMonde, classe](QWidget* AProprietaire) -> QWidget* {
            TMondeAppelsDeBase* monde = AMonde ? AMonde() : nullptr;
            // With no base open, a provisional widget is returned under the same class name and
            // the state's selector is left untouched.
            if (!monde)
                return TRegistreClassesCadres::CreerProvisoire(classe, AProprietaire);
            auto* cadre = TImplFrameAffichage::Construire<TFrameSelecteurPromotionsProfesseurs>(AProprietaire,
                                                                                              *monde->MondeSelecteur());
            // A newer selector replaces the previous one here. The frame belongs to its Qt owner;
            // the state only watches it.
            monde->Etat().Selecteur = cadre;
            return cadre;
        });
    }
};

using TEcransAppels =
    TEcransMonde<TMondeAppelsDeBase, TEcranDuMonde<TFicheAppelsNonFaits, &TMondeAppelsDeBase::MondeAppelsNonFaits>,
                 TEcranDuMonde<TFicheAffichageFeuilleAppel, &TMondeAppelsDeBase::MondeFeuilleAppel>,
                 TEcranDuMonde<TSelecteurAppels>>;

} // namespace

// The three references are bound after the base and the settings, in the order of the
// TMondeAppelsDeBase constructor. std::ref makes each world work on the caller's own objects,
// which is how the state carries over from one base to the next.
Possede<TMondeDeBase<TMondeAppelsDeBase>> CreerEcransAppels(TRegistreClassesCadres& ARegistre,
                                                           TContexteOperationsCoursProgramme& AOperations,
                                                           TEtatAppels& AEtat)
{
    return FairePossede<TEcransAppels>(
        ARegistre, ecrans::FabriqueMonde<TMondeAppelsDeBase>(std::ref(AEtat), std::ref(ARegistre), std::ref(AOperations)));
}

} // namespace orv
