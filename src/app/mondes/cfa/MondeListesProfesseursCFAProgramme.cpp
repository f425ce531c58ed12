/*
 * Serves the teacher list screens from one open base and one user's settings. Display choices are
 * read from and written to the settings, figures are computed on demand for one teacher, and
 * changes go to the teacher service, whose exceptions become a TStatut carrying the reason. The
 * choosing and confirming methods only question the user and hand back values; the modifying,
 * creating and deleting ones write to the base. Sorting reads the column and options held in the
 * settings, so these must be set before Trier is called.
 */
#include "app/mondes/cfa/MondeListesProfesseursCFAProgramme.h"

#include "business/calendriers/Calendriers.h"
#include "business/relations/AccesUtilisateur.h"
#include "business/relations/Protections.h"
#include "business/services/EnveloppesRessources.h"
#include "business/services/ServicesRessources.h"
#include "business/familles/Familles.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/Enveloppes.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/ServicesClient.h"
#include "data/selection/ListeSelection.h"
#include "display/moteur/RafraichirAffichage.h"
#include "display/principal/BoutonOeil.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/Civilite.h"
#include "domain/ressources/Ressource.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/RefusCumules.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "presentation/confirmations/EcrConfi.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "rules/ressources/ChargementControleCFA.h"
#include "rules/ressources/ControleCFA.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/selection/FicheSelection.h"
#include "rules/ressources/StatutsProfesseur.h"
#include "rules/tri/ClesTriRessources.h"
#include "rules/tri/TriRessources.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cfa/ColonnesProfesseursCFA.h"
#include "screens/cours/detailcfa/EcrDetailCours.h"
#include "screens/listes/edition/SaisieCelluleListe.h"
#include "screens/listes/eleves/ChoixCiviliteFicheSelection.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "screens/occupation/calcul/ModeleOccupation.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "timetable/tables/RelationRessources.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>
#include <QRect>
#include <QMenu>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

namespace orv {

using CP = TypeColonneProf;

namespace {

constexpr int32_t LargeurColonneChoixStatut = 140;

// The teacher service's refusal: its own text, else the screens' general one.
TStatut RefusDuService(const Exception& AErreur)
{
    return TStatut::Echec(AErreur.Message().isEmpty() ? Txt_(u"SupConstCreationModificationImpossible")
                                                      : AErreur.Message());
}

} // namespace

// The occupancy model is kept as a function and not as a pointer, so each sort asks for the
// current one. FClient is derived from the user's settings and later dereferenced without a test
// by FiguresProfesseur and Trier.
TMondeListesProfesseursCFAProgramme::TMondeListesProfesseursCFAProgramme(TBaseXiOV& ABase,
                                                                         TParametresUtilisateur& AParametres,
                                                                         std::function<TModeleOccupation*()> AModeleOccupation, TFicheSelection& ASelection)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FFicheSelection(ASelection), FParametres(AParametres),
      FModeleOccupation(std::move(AModeleOccupation)), FRubriques(AParametres, TypeGenreFamilles::GF_Professeurs),
      FClient(ClientParametresUtilisateur(AParametres))
{
}

TMondeListesProfesseursCFAProgramme::~TMondeListesProfesseursCFAProgramme() = default;

TContexteListesRessources TMondeListesProfesseursCFAProgramme::ContexteTable()
{
    // Filled in two passes, the settings and rubrics first and the base afterwards, and rebuilt at
    // each call so that a changed setting shows in the next context.
    TContexteListesRessources c;
    RenseignerContexteSelonParametres(c, FParametres, FRubriques, TypeGenreOccupation::GOccup_Professeur);
    CompleterContexteListesRessources(c, FBase);
    return c;
}

// Loaded and computed for this teacher alone: no reader sees another teacher's figures.
TFiguresControleCFA TMondeListesProfesseursCFAProgramme::FiguresProfesseur(uint32_t AProfesseur)
{
    TEntreesControleCFA entrees;
    // When the inputs cannot be loaded, default figures are returned and nothing is computed; the
    // caller gets no separate sign of the failure.
    if (!ChargerEntreesControleCFA(FBase, AProfesseur, *FClient, Now(), entrees))
        return {};
    return CalculerControleCFA(entrees);
}

QString TMondeListesProfesseursCFAProgramme::NomStatut(uint32_t ANumeroStatut)
{
    // Number 0 stands for no status and gives an empty text. The orv:: prefix is needed because
    // this method's own name hides the free function.
    return ANumeroStatut ? orv::NomStatut(FBase, ANumeroStatut) : QString();
}

QString TMondeListesProfesseursCFAProgramme::NomCivilite(uint32_t ANumeroCivilite)
{
    TXiCivilite* civilites = FBase.XiCivilite();
    TypeCivilite c;
    // An absent table, number 0 and an unknown number all end in an empty name, so a cell can show
    // the result without testing it.
    return civilites && ANumeroCivilite && civilites->TryGet(ANumeroCivilite, c) ? c.Nom.EnChaine() : QString();
}

TSeuilsStatutCFA TMondeListesProfesseursCFAProgramme::SeuilsStatut()
{
    // Without status settings in the base, the thresholds keep the defaults of TSeuilsStatutCFA.
    TSeuilsStatutCFA r;
    if (const TParametresStatutProfesseur* s = FBase.ParametresStatutProfesseur()) {
        r.SeuilHSA = s->SeuilHSA();
        r.MaxHSA = s->MaxHSA();
        r.CycleT1 = s->CycleT1();
    }
    return r;
}

QString TMondeListesProfesseursCFAProgramme::IdentifiantAffichage()
{
    const IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
    // Without a display engine the identifier is empty. DetailCours then takes the display for
    // something other than the annual recap and covers the whole year.
    return moteur ? moteur->DonnerIDAffichageCourant(2) : QString();
}

IAffichageListeOV* TMondeListesProfesseursCFAProgramme::ListeCourante()
{
    // The current list kind serves directly as the index, so each kind needs its entry in
    // InfosListes. The pointer is borrowed from that entry and must not be freed by the caller.
    return InfosListes()[size_t(GenreListeCourant())].FInfosListe.get();
}

bool TMondeListesProfesseursCFAProgramme::DroitQuotites()
{
    return DroitUtilisateurEnseignantsOccConsult(FBase);
}

bool TMondeListesProfesseursCFAProgramme::AdministrateurProfil()
{
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    // Without the rights service the answer is no, so a user is never taken for an administrator
    // by default.
    return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
}

TypeColonneProf TMondeListesProfesseursCFAProgramme::ColonneTri()
{
    return FParametres.TriAffichage.ColonneProf();
}

void TMondeListesProfesseursCFAProgramme::DefinirColonneTri(TypeColonneProf AColonne)
{
    // The column is kept in one byte, so its value must stay below 256: 256 would be stored as 0.
    // Setting it sorts nothing; the new order appears when Trier next runs.
    FParametres.TriAffichage.ChampsListeProf = uint8_t(AColonne);
}

BitSet TMondeListesProfesseursCFAProgramme::RecapitulatifAnnuel()
{
    return FParametres.RecapitulatifAnnuelCFA();
}

void TMondeListesProfesseursCFAProgramme::DefinirRecapitulatifAnnuel(BitSet AValeur)
{
    FParametres.SetRecapitulatifAnnuelCFA(AValeur);
}

bool TMondeListesProfesseursCFAProgramme::ValeursActualisees()
{
    return FParametres.AfficherValeursActualisees();
}

void TMondeListesProfesseursCFAProgramme::DefinirValeursActualisees(bool AValeur)
{
    // Trier copies this choice into its context, so a list already sorted keeps its old order
    // until it is sorted again.
    FParametres.SetAfficherValeursActualisees(AValeur);
}

TypeAffichageRealiseSemaineConcernee TMondeListesProfesseursCFAProgramme::RealiseSemaine()
{
    return FParametres.AffichageRealiseSemaineConcernee();
}

void TMondeListesProfesseursCFAProgramme::DefinirRealiseSemaine(TypeAffichageRealiseSemaineConcernee AValeur)
{
    FParametres.SetAffichageRealiseSemaineConcernee(AValeur);
}

TypeGenreAffichageVolumeRestant TMondeListesProfesseursCFAProgramme::VolumeRestant()
{
    return FParametres.GenreAffichageVolumeRestant();
}

void TMondeListesProfesseursCFAProgramme::DefinirVolumeRestant(TypeGenreAffichageVolumeRestant AValeur)
{
    FParametres.SetGenreAffichageVolumeRestant(AValeur);
}

TypeDomaine TMondeListesProfesseursCFAProgramme::DomaineAffichage()
{
    return FParametres.DomaineAffichage();
}

QString TMondeListesProfesseursCFAProgramme::TexteDernierJourOuvre(uint32_t ASemaine)
{
    return TexteDernierJourSemaine(FBase, ASemaine);
}

// The teacher service is called here rather than through its wrapper, which keeps only whether
// it failed: the user reads the service's own reason.
TStatut TMondeListesProfesseursCFAProgramme::ModifierProfesseur(uint32_t AProfesseur, TypeColonneProf AColonne,
                                                                int32_t AValeur, const QString& AValeurTexte)
{
    try {
        // Obtained inside the try, so an Exception raised while getting the service is reported
        // like a refusal of the change itself.
        const IPtr<IServiceProfesseur> service = enveloppes::ServiceDe<IServiceProfesseur>(FBase);
        // The column decides which argument counts. The surname and first name use AValeurTexte
        // and ignore AValeur; the other columns do the reverse. With ColProfT1 and AValeur 1200,
        // the call is ModifierQuotiteT1(AProfesseur, 1200), whatever the text holds.
        switch (AColonne) {
        case CP::ColProfNom:
            service->ModifierNom(AProfesseur, AValeurTexte);
            break;
        case CP::ColProfPrenom:
            service->ModifierPrenom(AProfesseur, AValeurTexte);
            break;
        case CP::ColProfCivilite:
            // The cast does not check the sign: -1 would reach the service as 4294967295, so the
            // caller must give a real civility number or 0.
            service->ModifierCivilite(AProfesseur, uint32_t(AValeur));
            break;
        case CP::ColProfApportAnnuel:
            // The annual contribution column is written through the service quota; the names
            // differ but this is the pair to keep.
            service->ModifierQuotiteService(AProfesseur, AValeur);
            break;
        case CP::ColProfNbMois:
            service->ModifierNombreMoisDeTravail(AProfesseur, AValeur);
            break;
        case CP::ColProfQuotiteMensuelle:
            service->ModifierQuotiteMensuelle(AProfesseur, AValeur);
            break;
        case CP::ColProfModeCalcul:
            // The value must already be one of the enumeration's, since the cast accepts any
            // number.
            service->ModifierModeCalculHS(AProfesseur, TypeModeCalculHS(AValeur));
            break;
        case CP::ColProfT1:
            service->ModifierQuotiteT1(AProfesseur, AValeur);
            break;
        case CP::ColProfT3:
            service->ModifierQuotiteT3(AProfesseur, AValeur);
            break;
        case CP::ColProfT1MaxHebdo:
            service->ModifierQuotiteT1MaxHebdo(AProfesseur, AValeur);
            break;
        case CP::ColProfT1MaxCycle:
            service->ModifierQuotiteT1MaxCycle(AProfesseur, AValeur);
            break;
        default:
            // A column without a case here writes nothing and returns a refusal, so a new editable
            // column needs its own case.
            return TStatut::Echec(Txt_(u"SupConstCreationModificationImpossible"));
        }
    } catch (const Exception& e) {
        // Only Exception and its descendants become a refusal; another type of exception passes
        // through to the caller.
        return RefusDuService(e);
    }
    return TStatut::Succes();
}

bool TMondeListesProfesseursCFAProgramme::ChoisirCivilite(uint32_t& ACivilite)
{
    return ChoisirCiviliteDansFicheSelection(FBase, FFicheSelection, nullptr, ACivilite);
}

// The statuses by name in the shared selection dialog; a click chooses at once.
bool TMondeListesProfesseursCFAProgramme::ChoisirStatut(uint32_t& AStatut)
{
    TXiStatutProfesseur* statuts = FBase.XiStatutProfesseur();
    // Leaves before touching the shared dialog when there is no status to offer.
    if (!statuts || statuts->NombreArticles() == 0)
        return false;
    const auto statutDeLigne = [statuts](int32_t ALigne) {
        return ALigne < 0 ? 0u : statuts->FIndexParNom->NumeroDuRang(uint32_t(ALigne) + 1);
    };
    TFicheSelection& f = FFicheSelection;
    f.Fenetre()->hide();
    // ChoisirCivilite uses this same dialog, so it is hidden and reset before the caption, columns
    // and text callback are set for the statuses.
    f.ReInitialiserSelection(TypeGenreSelection::SelectionSimple, false, false, false, 0, false, false);
    f.SetCaption(Txt_(u"SupConstStatut1"));
    f.BoutonAnnuler()->setText(Txt_(u"SupConstFermer"));
    IListeSelection& l = *f.ListeSelection();
    l.SetNombreColonnes(1);
    l.SetLargeurColonne(0, LargeurColonneChoixStatut);
    l.SetAvecModification(true);
    // The column is ignored because there is only one. The names are fetched line by line through
    // the same conversion as the final choice, so the text shown and the status returned agree.
    l.SetSurTexteCellule([this, statutDeLigne](int32_t, int32_t ALigne) {
        const uint32_t statut = statutDeLigne(ALigne);
        return statut != 0 ? orv::NomStatut(FBase, statut) : QString();
    });
    // The line count comes from the status table, matching the ranks the callback asks for. Any
    // closing other than mrOk counts as giving up and leaves AStatut as it was.
    if (f.Afficher(QRect(), int32_t(statuts->NombreArticles()), false, false, true, {}, {}) != mrOk)
        return false;
    const QList<int32_t> lignes = l.LignesSelectionnees();
    if (lignes.isEmpty())
        return false;
    const uint32_t statut = statutDeLigne(*std::min_element(lignes.begin(), lignes.end()));
    if (statut == 0)
        return false;
    // The only write to AStatut, so a false return always leaves the caller's value intact.
    AStatut = statut;
    return true;
}

bool TMondeListesProfesseursCFAProgramme::ConfirmerStatut(bool& ARepercuter)
{
    // Any answer but yes returns false with ARepercuter untouched, so the caller must test the
    // result before reading it.
    if (DemanderConfirmationForceeAvecCase(&FBase, Txt_(u"SupConstConfirmez-vous_cette_modification_?6"),
                                           Txt_(u"EcrRessoRepercuterApportHebdomadaire"), true)
        != mrYes)
        return false;
    // The question returns only the button pressed; the state of its box is fetched separately,
    // once the user has said yes.
    ARepercuter = EtatsBoitesConfirmation()[1];
    return true;
}

// Apart from ModifierProfesseur because the service also needs ARepercuter, for which that method
// has no parameter. Refusals are reported in the same way.
TStatut TMondeListesProfesseursCFAProgramme::ModifierStatut(uint32_t AProfesseur, uint32_t AStatut, bool ARepercuter)
{
    try {
        enveloppes::ServiceDe<IServiceProfesseur>(FBase)->ModifierStatut(AProfesseur, AStatut, ARepercuter);
    } catch (const Exception& e) {
        return RefusDuService(e);
    }
    return TStatut::Succes();
}

// Made with the user's default contribution and marked extracted, so the list shows him.
TStatutOu<uint32_t> TMondeListesProfesseursCFAProgramme::CreerProfesseur(const QString& ANom, const QString& APrenom)
{
    TStatutOu<uint32_t> cree =
        CreerProfesseurViaService(FBase, QString(), ANom, APrenom, FParametres.ApportParDefautProfesseur());
    // A refused creation goes back with its reason, before any relation is looked up.
    if (!cree)
        return cree;
    const uint32_t professeur = cree.Valeur();
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    // The extracted mark lives in the relation of the teacher with himself: teacher 57 is looked
    // up as the pair (57, 57). If that relation is absent, r is 0, the mark is skipped and the
    // creation still counts as a success.
    if (const uint32_t r = relations->NumeroArticleDeRessource1EtRessource2(professeur, professeur); r != 0) {
        TypeRelationRessources relation = relations->Get(r);
        // The relation is a local copy, so the change takes effect only through ModifierCS, and an
        // already extracted teacher causes no write.
        if (!relation.EstExtrait) {
            relation.EstExtrait = true;
            relations->ModifierCS(r, relation);
        }
    }
    return cree;
}

// The teacher's courses of that rubric: over the displayed weeks in the annual recap, over the
// whole school year elsewhere.
void TMondeListesProfesseursCFAProgramme::DetailCours(uint32_t AProfesseur, const QString& ASousFamille)
{
    const uint32_t sousFamille =
        NumeroSousFamilleParNom(FBase, ASousFamille, NumeroFamilleParNom(FBase, QStringLiteral("CFA")));
    // An unknown rubric or teacher number 0 opens nothing and shows no message.
    if (sousFamille == 0 || AProfesseur == 0)
        return;
    // The display is identified at the moment of the request: "CFARECAPANNUEL" limits the courses
    // to DomaineAffichage, while "CFASUIVIHEBDO" takes DomainePlein.
    const bool recap = IdentifiantAffichage() == QLatin1String("CFARECAPANNUEL");
    AfficherDetailCoursRubrique(FBase, sousFamille, recap ? FParametres.DomaineAffichage() : DomainePlein, {AProfesseur});
}

TStatut TMondeListesProfesseursCFAProgramme::ProtegePourConnecte(uint32_t AProfesseur)
{
    // Success means that the connected user is not barred from this teacher; a failure carries the
    // whole sentence to show.
    if (!RessourceProtegeePourUtilisateurConnecte(FBase, AProfesseur))
        return TStatut::Succes();
    TypeRessource p;
    (void)FBase.XiRessource()->TryGet(AProfesseur, p);
    // The owner's name stays empty when the table of users is absent or does not know the number.
    TypeCopieUtilisateur proprietaire;
    const QString nomProprietaire =
        FBase.XiCopieUtilisateur() && FBase.XiCopieUtilisateur()->TryGet(p.Proprietaire, proprietaire) ? proprietaire.Nom
                                                                                                         : QString();
    // The sentence is assembled from translated pieces around the two names, so the order of the
    // list is the order of the words.
    return TStatut::Echec(QStringList{Txt_(u"SupConstLaccès_à_la_salle6"), p.Nom,
                                      Txt_(u"SupConstEst_protégé._seul_lutilisateur7"), nomProprietaire,
                                      Txt_(u"SupConstPeut_léditer_!4")}
                              .join(QLatin1Char(' ')));
}

// Receives the numbers of relations, as the list holds them, and not those of teachers.
void TMondeListesProfesseursCFAProgramme::SupprimerProfesseurs(const std::vector<uint32_t>& ARelations)
{
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    TTableauNumeros profs;
    for (uint32_t r : ARelations)
        if (relations->Existe(r))
            profs.push_back(relations->Get(r).NumeroRessource2);
    // With no teacher left, the user is not asked to confirm an empty deletion.
    if (profs.empty())
        return;
    // Asked once for the whole group; any answer but yes deletes nothing.
    if (OzmMessage(true, Txt_(u"SupConstConfirmationSuppression"), QString(), TOzMMsgDlgType::MDTConfirmation,
                   MDBYes | MDBNo)
        != mrYes)
        return;
    // The method returns nothing, so a refusal is shown to the user here, with the reason given by
    // the deletion.
    if (const TStatut statut = SupprimerRessources(FBase, profs); !statut)
        Message(TexteAvecRaison(Txt_(u"SupConstCreationModificationImpossible"), statut), QString());
}

// The resource relations' sort keys of the teachers, on the user's column.
void TMondeListesProfesseursCFAProgramme::Trier()
{
    // Declared before the context, which holds its address: locals are destroyed in reverse order,
    // so the calculator outlives its user.
    TControleCFA cfa(FBase, *FClient, [] { return Now(); });
    TContexteCleTri contexte(FBase, *FClient, &cfa);
    contexte.Actualise = FParametres.AfficherValeursActualisees();
    // Both an empty function and one that answers null lead to a null model here.
    contexte.TotalOccupation = TotalOccupationAffichee(FModeleOccupation ? FModeleOccupation() : nullptr);
    // The context must be complete at this point, as its options and totals feed the sort keys.
    TrierProfs(contexte, ColonneTri());
}

Possede<TBoutonOeil> TMondeListesProfesseursCFAProgramme::CreerBoutonOeil(TSXSkinListe& AListe)
{
    Possede<TBoutonOeil> oeil;
    // The helper fills oeil by reference, and ownership then passes to the caller with the return.
    hote::CreerBoutonOeilListe(&FParametres, oeil, AListe, 1);
    return oeil;
}

TCatalogueColonnes* TMondeListesProfesseursCFAProgramme::Catalogue()
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(FBase);
    // The catalogue exists only for a base whose network object is of the user kind; for others
    // the result is null and the caller must allow for it.
    return net != nullptr ? CatalogueColonnes(*net) : nullptr;
}

Possede<ISaisieCelluleListe> TMondeListesProfesseursCFAProgramme::Saisie(TOzMCustomAbstractList* AListe,
                                                                         int32_t ACol, int32_t ARow)
{
    return FairePossede<TSaisieCelluleListe>(AListe, ACol, ARow, true);
}

// exec blocks until the menu closes. The chosen action is discarded, so each entry must do its
// work through its own connected handler.
void TMondeListesProfesseursCFAProgramme::MontrerMenu(QMenu& AMenu, const QPoint& APoint)
{
    (void)AMenu.exec(APoint);
}

void TMondeListesProfesseursCFAProgramme::Executer(TSXSkinFormArrondie& ADialogue)
{
    // The skin is applied before the dialog is shown; without a skin manager it is shown as it
    // stands.
    if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
        skin->AppliquerSkinData(&ADialogue, 1);
    ADialogue.Afficher();
}

int32_t TMondeListesProfesseursCFAProgramme::ClasseResolution()
{
    return int32_t(ClasseEcranColonnes());
}

} // namespace orv
