/*
 * Answers the schooling screens over one open base: reads go to the base's tables and display
 * queries, and changes go to the TEnveloppesEleve services, whose TStatut comes back to the
 * caller. Names, sort orders and labels follow the connected user's settings, fetched through
 * Parametres(), with a plain fallback while there are none. The student selection is delegated to
 * the identity world. Single-student changes pass through Raison(), which fills in a missing
 * refusal reason; the changes to relations and to several students return the service's status as
 * it is.
 */
#include "app/mondes/scolarite/MondeScolariteEleveProgramme.h"

#include "app/mondes/identite/MondeListeEditionProgramme.h"
#include "controls/editioncellule/SaisieDateListe.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/acces/EnveloppesEleve.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/eleves/Eleve.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutException.h"
#include "screens/selection/SaisieDate.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/listes/dialogues/FicheSelectionPromoEtudiant.h"
#include "screens/listes/dialogues/MondeSelectionPromoEtudiantBase.h"
#include "screens/listes/eleves/TextesEleve.h"
#include "screens/personnes/identite/MondeIdentitePersonnes.h"
#include "screens/personnes/listes/FicheListeEdition.h"
#include "screens/personnes/scolarite/FicheAffichageInfosEleveScolaEdition.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/TriRessource.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/parametres/ChampsTri.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"


#include <algorithm>

namespace orv {

namespace {

using C = TypeCategorieRessource;
using G = TypeGenreAffichage;

// Decides which relations count as memberships: LireRelation refuses those to a resource of
// another kind.
bool EstPromotionOuPartie(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD
           || AGenre == TypeGenreRessource::Option;
}

} // namespace

// Keeps references only, so the base and the identity world must outlive this object. No user
// settings are read here.
TMondeScolariteEleveProgramme::TMondeScolariteEleveProgramme(TBaseXiOV& ABase, IMondeIdentiteEleve& AIdentite)
    : THoteEcranProgramme(ABase), FBase(ABase), FIdentite(AIdentite)
{
}

// The connected user's settings, taken when first asked: the world may be made before the user
// is connected.
IParametresUtilisateurClient* TMondeScolariteEleveProgramme::Parametres()
{
    // Only a successful fetch is kept: while the base has no user settings this returns null and
    // the next call tries again. Callers therefore test the result each time.
    if (!FParametres)
        if (TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase))
            FParametres = ClientParametresUtilisateur(*parametres);
    return FParametres.get();
}

TMondeScolariteEleveProgramme::~TMondeScolariteEleveProgramme() = default;

// Gives the numbers of the student's relations, of whatever resource kind; LireRelation does the
// filtering. Student 0 or a base without the table gives an empty list.
std::vector<uint32_t> TMondeScolariteEleveProgramme::RelationsDEleve(uint32_t AEleve)
{
    TXiRelationRessourceEleve* relations = FBase.XiRelationRessourceEleve();
    return relations && AEleve != 0 ? relations->NumerosArticlesDEleveNumero(AEleve) : std::vector<uint32_t>();
}

// Fills A from the relation, its resource and the display queries. On false A is left untouched,
// because it is reset only once every check has passed.
bool TMondeScolariteEleveProgramme::LireRelation(uint32_t ARelation, TypeAppartenanceEleve& A)
{
    TXiRelationRessourceEleve* relations = FBase.XiRelationRessourceEleve();
    TXiRessource* ressources = FBase.XiRessource();
    TypeRelationRessourceEleve relation;
    TypeRessource ressource;
    // The order matters: the tables are tested before use, and the resource is looked up by the
    // number that the first TryGet has just read.
    if (!relations || !ressources || ARelation == 0 || !relations->TryGet(ARelation, relation)
        || !ressources->TryGet(relation.NumeroRessource, ressource))
        return false;
    const TypeGenreRessource genre = ressources->GenreRessourceNumero(relation.NumeroRessource);
    if (!EstPromotionOuPartie(genre))
        return false;
    // Resetting drops whatever the caller's record held, so a reused A keeps no label from an
    // earlier relation.
    A = TypeAppartenanceEleve();
    A.NumeroRelation = ARelation;
    A.NumeroRessource = relation.NumeroRessource;
    A.Genre = genre;
    A.NumeroRessourceMere = FBase.RequetesRessources() ? FBase.RequetesRessources()->NumeroMere(relation.NumeroRessource)
                                                       : relation.NumeroRessource;
    // A resource with no mother counts as its own, so a caller can group by NumeroRessourceMere
    // without treating 0 apart. For example, resource 12 with mother 0 gets 12.
    if (A.NumeroRessourceMere == 0)
        A.NumeroRessourceMere = relation.NumeroRessource;
    A.Nom = ressource.Nom;
    A.Code = ressource.Code;
    A.DateEntree = relation.DateEntree;
    A.DateSortie = relation.DateSortie;
    // Without the display queries LibelleLong stays at its default, while the two composed texts
    // fall back to the name below.
    if (TRequetesVisuClasse* visu = FBase.RequetesVisuClasse()) {
        A.LibelleLong = visu->StrLibelleLongClasseNumero(relation.NumeroRessource);
        TypeParametresAffichage libelles =
            Parametres() ? LireChampsLibelleAffichage(Parametres()->LibellesAffichage(), C::CR_Diplomes, G::GA_Liste)
                        : TypeParametresAffichage{TypeParametreAffichage::PAI_NomDiplome};
        // Two copies are adjusted so that the user's choice decides everything but the diploma
        // part. With no settings the base set is {PAI_NomDiplome}: "avec" becomes {PAI_NomDiplome,
        // PAI_Diplome} and "sans" becomes {PAI_NomDiplome, PAI_SansChevrons}.
        TypeParametresAffichage avec = libelles;
        avec.Inclure(TypeParametreAffichage::PAI_Diplome);
        A.TexteAvecPromotion = visu->GetNomDiplomeTdOptSelonParams(relation.NumeroRessource, avec, QStringLiteral(" - "));
        TypeParametresAffichage sans = libelles;
        sans.Exclure(TypeParametreAffichage::PAI_Diplome);
        sans.Inclure(TypeParametreAffichage::PAI_SansChevrons);
        A.TexteSousPromotion = visu->GetNomDiplomeTdOptSelonParams(relation.NumeroRessource, sans, QStringLiteral(" - "));
    }
    // Also covers a query that returned an empty text, so that a row shows at least the resource's
    // name.
    if (A.TexteAvecPromotion.isEmpty())
        A.TexteAvecPromotion = A.Nom;
    if (A.TexteSousPromotion.isEmpty())
        A.TexteSousPromotion = A.Nom;
    return true;
}

// TDateTime(0) stands for "no time settings" here and in DerniereDate; callers should not take it
// for a real bound of the year.
TDateTime TMondeScolariteEleveProgramme::PremiereDate()
{
    return FBase.ParametresTemps() ? FBase.ParametresTemps()->PremiereDate() : TDateTime(0);
}

TDateTime TMondeScolariteEleveProgramme::DerniereDate()
{
    return FBase.ParametresTemps() ? FBase.ParametresTemps()->DerniereDateCorrecte() : TDateTime(0);
}

// The last of the fields the user sorts diplomas by, in the order code, long label, name.
TypeChampTriAppartenance TMondeScolariteEleveProgramme::TriPromotions()
{
    // Without settings both sort methods answer by name, the same answer as when none of the
    // tested fields is in the user's set.
    if (!Parametres())
        return TypeChampTriAppartenance::Nom;
    const TypeParamsChampTri tri = DonnerChampsTri(Parametres()->ChampsTri(), C::CR_Diplomes, G::GA_Liste);
    // The first test that matches wins, so the order of these tests is the priority. A set holding
    // both CT_Code and CT_Nom gives Nom.
    if (tri.Contient(TypeParamChampTri::CT_Nom))
        return TypeChampTriAppartenance::Nom;
    if (tri.Contient(TypeParamChampTri::CT_LibelleLong))
        return TypeChampTriAppartenance::LibelleLong;
    if (tri.Contient(TypeParamChampTri::CT_Code))
        return TypeChampTriAppartenance::Code;
    return TypeChampTriAppartenance::Nom;
}

// Reads the same diploma sort set as TriPromotions but looks at its TDOpt fields, and with another
// priority: long label, then name, then code. With both name and long label present this gives
// LibelleLong, where TriPromotions gives Nom.
TypeChampTriAppartenance TMondeScolariteEleveProgramme::TriParties()
{
    if (!Parametres())
        return TypeChampTriAppartenance::Nom;
    const TypeParamsChampTri tri = DonnerChampsTri(Parametres()->ChampsTri(), C::CR_Diplomes, G::GA_Liste);
    if (tri.Contient(TypeParamChampTri::CT_LibelleLongTDOpt))
        return TypeChampTriAppartenance::LibelleLong;
    if (tri.Contient(TypeParamChampTri::CT_NomTDOpt))
        return TypeChampTriAppartenance::Nom;
    if (tri.Contient(TypeParamChampTri::CT_CodeTDOpt))
        return TypeChampTriAppartenance::Code;
    return TypeChampTriAppartenance::Nom;
}

bool TMondeScolariteEleveProgramme::TerminerSaisieDynamique()
{
    // The orv:: prefix is required: inside the class the unqualified name finds this method, which
    // takes no argument.
    return orv::TerminerSaisieDynamique(false);
}

TDateTime TMondeScolariteEleveProgramme::Aujourdhui()
{
    return Date();
}

TStatut TMondeScolariteEleveProgramme::ModifierDateEntree(uint32_t ARelation, TDateTime ADate)
{
    return TEnveloppesEleve::ModifierDateEntreeDansLaPromoEleve(FBase, ARelation, ADate);
}

TStatut TMondeScolariteEleveProgramme::ModifierDateSortie(uint32_t ARelation, TDateTime ADate)
{
    return TEnveloppesEleve::ModifierDateSortieDansLaPromoEleve(FBase, ARelation, ADate);
}

// Lists the relations whose stored entry date (AEntree true) or exit date still differs from
// ADate. With relations 4, 7 and 9, where 4 holds ADate, 7 holds another date and 9 no longer
// exists, the result is {7}. A relation that cannot be read is left out, not reported.
std::vector<uint32_t> TMondeScolariteEleveProgramme::DatesInchangees(const std::vector<uint32_t>& ARelations,
                                                                     TDateTime ADate, bool AEntree)
{
    std::vector<uint32_t> inchangees;
    TXiRelationRessourceEleve* relations = FBase.XiRelationRessourceEleve();
    for (const uint32_t n : ARelations) {
        TypeRelationRessourceEleve r;
        if (relations && relations->TryGet(n, r) && (AEntree ? r.DateEntree : r.DateSortie) != ADate)
            inchangees.push_back(n);
    }
    return inchangees;
}

// The three array methods pass the whole list to one service call and return its status unchanged;
// Raison() needs a single student, which a list of relations does not give.
TStatut TMondeScolariteEleveProgramme::ModifierDatesEntree(const std::vector<uint32_t>& ARelations, TDateTime ADate)
{
    return TEnveloppesEleve::ModifierDateEntreeDansTableauPromoEleve(FBase, ARelations, ADate);
}

TStatut TMondeScolariteEleveProgramme::ModifierDatesSortie(const std::vector<uint32_t>& ARelations, TDateTime ADate)
{
    return TEnveloppesEleve::ModifierDateSortieDansTableauPromoEleve(FBase, ARelations, ADate);
}

TStatut TMondeScolariteEleveProgramme::SupprimerRelations(const std::vector<uint32_t>& ARelations)
{
    return TEnveloppesEleve::SupprimerTableauRelationsRessourceEleve(FBase, ARelations);
}

bool TMondeScolariteEleveProgramme::SaisirDateCellule(TOzMStringList* AListe, int32_t ACol, int32_t ARow,
                                                      TDateTime ADateMax, TypeToucheDeValidation& ATouche,
                                                      TDateTime& ADate)
{
    // The cell's rectangle is asked of the list, so a null list must leave first; ATouche and
    // ADate are then untouched.
    if (!AListe)
        return false;
    return SaisirDateDansListe(AListe, AListe->CellRect(ACol, ARow), false, TDateTime(0), ADateMax, true, nullptr,
                               ATouche, ADate);
}

bool TMondeScolariteEleveProgramme::SaisirDate(const QString& ATitre, const QString& ALibelle, TDateTime& ADate)
{
    const TParametresTemps* temps = FBase.ParametresTemps();
    // Without time settings no dialog is opened, and false is returned with ADate unchanged.
    return temps && SaisirDateAnnee(*temps, ATitre, ALibelle, ADate, ADate);
}

// Returns true without showing anything when the user has turned confirmations off. With no user
// settings the question is asked, and any answer other than Yes counts as a refusal.
bool TMondeScolariteEleveProgramme::Confirmer(const QString& ATexte)
{
    if (TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase); parametres && !parametres->ConfirmerMessages())
        return true;
    return OzmMessage(true, ATexte, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) == mrYes;
}

bool TMondeScolariteEleveProgramme::DroitModification()
{
    return DroitUtilisateurModificationDeEleve(FBase);
}

std::vector<uint32_t> TMondeScolariteEleveProgramme::ElevesSelectionnes()
{
    return FIdentite.ElevesSelectionnes();
}

QString TMondeScolariteEleveProgramme::NomEleve(uint32_t AEleve)
{
    // The settings decide how the name is composed; without them the identity world's own form is
    // used.
    return Parametres() ? DonnerNomEleveSelonParametres(FBase, *Parametres(), AEleve) : FIdentite.NomEleve(AEleve);
}

// Copies the three schooling fields of the student's current record. False means student 0, no
// student table or a student no longer there, and AScolarite is then unchanged; RaisonParDefaut
// relies on this to tell that a student is gone.
bool TMondeScolariteEleveProgramme::LireScolarite(uint32_t AEleve, TypeScolariteEleve& AScolarite)
{
    TypeEleve e;
    if (AEleve == 0 || !FBase.XiEleve() || !FBase.XiEleve()->TryGet(AEleve, e))
        return false;
    AScolarite.Redoublant = e.InfoAnnee.Redoublant;
    AScolarite.Cursus = e.InfoAnnee.Cursus;
    AScolarite.NumeroModaliteAdmission = e.InfoAnnee.NumeroModaliteAdmission;
    return true;
}

// This text and the two below need the user's settings to be composed, so each is empty without
// them, even for a student who has memberships.
QString TMondeScolariteEleveProgramme::TextePromotions(uint32_t AEleve)
{
    return Parametres() ? DonnerNomsClassesEleve(FBase, *Parametres(), AEleve) : QString();
}

QString TMondeScolariteEleveProgramme::TexteTDs(uint32_t AEleve)
{
    return Parametres() ? DonnerNomsTDsEleve(FBase, *Parametres(), AEleve) : QString();
}

QString TMondeScolariteEleveProgramme::TexteOptions(uint32_t AEleve)
{
    return Parametres() ? DonnerNomsOptionsEleve(FBase, *Parametres(), AEleve) : QString();
}

// By label, as the pick list shows them.
std::vector<TypeEntreeModaliteAdmission> TMondeScolariteEleveProgramme::ModalitesAdmission()
{
    std::vector<TypeEntreeModaliteAdmission> modalites;
    TXiModaliteAdmission* table = FBase.XiModaliteAdmission();
    if (!table)
        return modalites;
    for (auto it = table->Numeros(); it.Suivant();) {
        TypeModaliteAdmission m;
        // An entry that can no longer be read is skipped rather than listed with an empty label.
        if (table->TryGet(it.Courant(), m))
            modalites.push_back({it.Courant(), m.Libelle.EnChaine()});
    }
    // The comparison ignores case, so labels differing only by case compare equal; the stable sort
    // keeps those in table order, and the list does not shuffle between two readings.
    std::stable_sort(modalites.begin(), modalites.end(), [](const auto& A, const auto& B) {
        int r = 0;
        return ComparerLibellesSansCasse(A.Libelle, B.Libelle, r) && r < 0;
    });
    return modalites;
}

uint32_t TMondeScolariteEleveProgramme::EditerModalitesAdmission()
{
    TMondeListeEditionProgramme listes(FBase);
    uint32_t numero = 0;
    // Returns 0 when the list editor answers false, so a caller must read 0 as "nothing chosen".
    return EditerListeReference(listes, TypeGenreListeEdition::EditionModaliteAdmission, numero) ? numero : 0;
}

TStatut TMondeScolariteEleveProgramme::ModifierRedoublantTableau(const std::vector<uint32_t>& AEleves, bool ARedoublant)
{
    return TEnveloppesEleve::ModifierRedoublantTableau(FBase, AEleves, ARedoublant);
}

TStatut TMondeScolariteEleveProgramme::ModifierModaliteAdmissionTableau(const std::vector<uint32_t>& AEleves,
                                                                        uint32_t AModalite)
{
    return TEnveloppesEleve::ModifierModaliteAdmissionTableau(FBase, AEleves, AModalite);
}

QString TMondeScolariteEleveProgramme::RaisonParDefaut(uint32_t AEleve)
{
    // Rights are tested first: a user without them gets that message even when the student is gone
    // too. An empty string means neither cause applies.
    if (!DroitModification())
        return TxtOuDefaut(u"EcrAffInfosIdentiteDroitsInsuffisants",
                           QStringLiteral("Vous n'avez pas les droits nécessaires pour modifier cette fiche."));
    TypeScolariteEleve s;
    if (!LireScolarite(AEleve, s))
        return TxtOuDefaut(u"SupConstArticleNExistePlus", QStringLiteral("L'article n'existe plus."));
    return QString();
}

// A refusal carries the service's reason; when the service gave none, what the world can tell
// (rights, a student gone).
TStatut TMondeScolariteEleveProgramme::Raison(const TStatut& AStatut, uint32_t AEleve)
{
    // The argument was evaluated before this call, so the change has already been attempted; a
    // success goes back as it is, and no rights or student lookup is made for it.
    if (AStatut)
        return AStatut;
    // The service's own text has priority. If it is empty and RaisonParDefaut finds nothing
    // either, the result is still a failure, with an empty reason.
    const QString raison = RaisonDonnee(AStatut);
    return TStatut::Echec(raison.isEmpty() ? RaisonParDefaut(AEleve) : raison);
}

TStatut TMondeScolariteEleveProgramme::ModifierCursus(uint32_t AEleve, const QString& ACursus)
{
    return Raison(TEnveloppesEleve::ModifierCursus(FBase, AEleve, ACursus), AEleve);
}

TStatut TMondeScolariteEleveProgramme::ModifierRedoublant(uint32_t AEleve, bool ARedoublant)
{
    return Raison(TEnveloppesEleve::ModifierRedoublant(FBase, AEleve, ARedoublant), AEleve);
}

TStatut TMondeScolariteEleveProgramme::ModifierModaliteAdmission(uint32_t AEleve, uint32_t AModalite)
{
    return Raison(TEnveloppesEleve::ModifierModaliteAdmission(FBase, AEleve, AModalite), AEleve);
}

void TMondeScolariteEleveProgramme::EditerScolarite()
{
    // The dialog works over this world and lives only for this call, so it cannot outlast the
    // base.
    TFicheAffichageInfosEleveScolaEdition dialogue(*this);
    dialogue.Executer();
}

void TMondeScolariteEleveProgramme::EditerPromotions(uint32_t AEleve)
{
    // The selection runs over a temporary world of its own, given this one student. The
    // confirmation flag is required by the call but not passed on, so the caller cannot tell from
    // here whether the user confirmed.
    TMondeSelectionPromoEtudiantBase monde(FBase, ParametresUtilisateurDeLaBase(&FBase));
    bool confirme = false;
    OuvrirSelectionPromoEtudiant(monde, {AEleve}, confirme);
}

void TMondeScolariteEleveProgramme::ActualiserListePrimaire()
{
    orv::RafraichirAffichageCourant(true, true);
}

} // namespace orv
