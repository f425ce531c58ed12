/*
 * Answers the mail-merge's questions from three places: the tables and queries of the open base,
 * the user's settings, and whatever the main window displays at the moment of the call. Only the
 * list builders are kept, made on first use; the other answers are read afresh each time. Missing
 * things are reported by value rather than by error: nullopt for a display or a resource kind, an
 * empty text for an address, and RangAbsent for a rank.
 */
#include "app/mondes/messagerie/SourceDonneesPublipostageProgramme.h"

#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/eleves/Eleve.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "rules/selection/EquipePedagogique.h"
#include "rules/selection/SourceEquipeBase.h"
#include "screens/impression/listes/IFicheAffEleves.h"
#include "screens/listes/eleves/IFicheAffichageLstSelectionEtudiants.h"
#include "screens/matieres/IFicheAffEquipePedagogique.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/Responsable.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <limits>

namespace orv {

namespace {

// Gives the content of record ANumero, or null when the table is null, the number is 0 or no
// record answers to it. T has to be written by the caller, while Table is deduced. The pointer
// leads into the table's own record, so it is used at once and not kept.
template <class T, class Table>
const T* ArticleSource(Table* ATable, uint32_t ANumero)
{
    const auto* a = ATable && ANumero != 0 ? ATable->GetArticle(ANumero) : nullptr;
    return a ? &a->Contenu : nullptr;
}

TSXCompositionAffichage* Composition()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    return moteur ? moteur->GetCompositionAffichage() : nullptr;
}

// The largest uint32_t stands for "no rank": in an ascending sort, a number without a record goes
// behind those that have one.
constexpr uint32_t RangAbsent = std::numeric_limits<uint32_t>::max();

} // namespace

TSourceDonneesPublipostageProgramme::TSourceDonneesPublipostageProgramme(TBaseXiOV& ABase,
                                                                         TParametresUtilisateur& AParametres,
                                                                         IPtr<IDefinitionImpressionOV> ACatalogue,
                                                                         TTableUtilisateursEmail AUtilisateurs)
    : FBase(ABase), FParametres(AParametres), FCatalogue(std::move(ACatalogue)), FUtilisateurs(std::move(AUtilisateurs))
{
}

TSourceDonneesPublipostageProgramme::~TSourceDonneesPublipostageProgramme() = default;

IListesImpression& TSourceDonneesPublipostageProgramme::Listes()
{
    // Built once and then reused by every later call. The object receives the address of the
    // catalogue's sort columns, which FCatalogue keeps alive; FListes is declared after it in the
    // class and is therefore destroyed first.
    if (!FListes) {
        // The print sort columns are those of the print catalogue, the defaults without one.
        FListes = FairePossede<TListesImpressionProgramme>(FBase, FParametres,
                                                           FCatalogue ? &FCatalogue->TrisImpression() : nullptr);
    }
    return *FListes;
}

TBornesAbsencesPublipostage TSourceDonneesPublipostageProgramme::BornesAbsences()
{
    // The end place is set to the largest value, so that it cuts off no place, whatever the number
    // of places in a day.
    TBornesAbsencesPublipostage b;
    b.Domaine = FParametres.DomaineAffichage();
    b.PlaceFin = std::numeric_limits<uint32_t>::max();
    return b;
}

// Looks first at the secondary list, then at the current display. The caller must tell two answers
// apart: nullopt means that no student display is there to choose from, while an empty vector can
// come from a display in which nothing is selected.
std::optional<std::vector<uint32_t>> TSourceDonneesPublipostageProgramme::SelectionEtudiantsAffichee()
{
    TSXCompositionAffichage* composition = Composition();
    if (!composition)
        return std::nullopt;
    // An active selection list wins even when its selection is empty: the function then returns an
    // empty vector and does not look at the current display. A list that is present but inactive
    // is passed over.
    if (auto* liste = dynamic_cast<IFicheAffichageLstSelectionEtudiants*>(composition->ListeSecondaire());
        liste && liste->EstActive()) {
        std::vector<uint32_t> eleves;
        for (const uint32_t n : liste->GetSelection())
            eleves.push_back(n);
        return eleves;
    }
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    // Both tests must hold: the identifier of the current display and the interface it offers. If
    // either fails, the answer is nullopt.
    if (moteur && moteur->DonnerIDAffichageCourant(2) == QLatin1String("LISTEELEVES"))
        if (const auto* fiche = dynamic_cast<const IFicheAffEleves*>(composition->AffichageCourant()))
            return fiche->GetEtudiantsSelectionnes();
    return std::nullopt;
}

std::optional<TEquipeAffichee> TSourceDonneesPublipostageProgramme::EquipeAffichee()
{
    TSXCompositionAffichage* composition = Composition();
    // dynamic_cast gives null for a null pointer as well as for another kind of display, so the
    // one test below covers no composition, no current display and a display that is not a team.
    auto* equipe = composition ? dynamic_cast<IFicheAffEquipePedagogique*>(composition->AffichageCourant()) : nullptr;
    if (!equipe)
        return std::nullopt;
    return TEquipeAffichee{equipe->EquipeComplete(), equipe->ProfesseursSelectionnes()};
}

std::optional<TypeGenreRessource> TSourceDonneesPublipostageProgramme::GenreRessource(uint32_t ARessource)
{
    const TypeRessource* r = ArticleSource<TypeRessource>(FBase.XiRessource(), ARessource);
    // An unknown resource gives nullopt, which keeps it distinct from every real kind.
    return r ? std::optional<TypeGenreRessource>(r->Genre) : std::nullopt;
}

std::vector<uint32_t> TSourceDonneesPublipostageProgramme::PartiesDuGroupe(uint32_t AGroupe)
{
    return FBase.RequetesRessources()->ListeComposantesDuGroupe(AGroupe);
}

std::vector<uint32_t> TSourceDonneesPublipostageProgramme::ElevesDeRessource(uint32_t ARessource)
{
    return FBase.XiRelationRessourceEleve()->NumerosElevesDeRessourceNumero(ARessource);
}

uint32_t TSourceDonneesPublipostageProgramme::RangEleve(uint32_t AEleve)
{
    // The record is looked up before the index is asked, so the index only ranks numbers the table
    // holds. This also covers a null table, which would otherwise be dereferenced below.
    if (!ArticleSource<TypeEleve>(FBase.XiEleve(), AEleve))
        return RangAbsent;
    return FBase.XiEleve()->FIndexParNomPrenomEtDateNaissance->RangDuNumero(AEleve);
}

uint32_t TSourceDonneesPublipostageProgramme::RangRessource(uint32_t ARessource)
{
    if (!ArticleSource<TypeRessource>(FBase.XiRessource(), ARessource))
        return RangAbsent;
    // The rank comes from the index whose key starts with the kind, so resources of one kind stay
    // together and are then ordered by name, first name and code.
    return FBase.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->RangDuNumero(ARessource);
}

std::vector<uint32_t> TSourceDonneesPublipostageProgramme::Intervenants(uint32_t ARessource, bool AAvecComposantes,
                                                                       bool APourAnnee)
{
    // The order matters: the source is configured before the team is made on it, the team's table
    // is created before it is filled, and the rows are read last. The source is declared first so
    // that it outlives the team that uses it.
    TSourceEquipeBase source(FBase);
    source.CompterCoursNonPlaces = FParametres.OccupationCompterCoursNonPlaces();
    TEquipePedagogique equipe(source);
    equipe.CreerTableEquipe();
    // APourAnnee takes the full domain; otherwise the weeks are those of the user's display, and a
    // teacher met only outside them may be left out.
    const TypeDomaine semaines = APourAnnee ? DomainePlein : FParametres.DomaineAffichage();
    equipe.ConstruireEquipeRessource(ARessource, AAvecComposantes, semaines.Masquee(), false);
    std::vector<uint32_t> professeurs;
    // Follows the index on the sort value, so the teachers come out in the order of the team
    // display and not by number. Rows without a teacher number are skipped: rows carrying 12, 0
    // and 7 give {12, 7}.
    if (TTableAffIntervenant* table = equipe.Table())
        for (auto it = table->IDX_AffichageIntervenantParValeurTri->FromStart(); it.Avancer();)
            if (const uint32_t p = it.FArticle->Contenu.CNumeroProfesseur; p != 0)
                professeurs.push_back(p);
    return professeurs;
}

QString TSourceDonneesPublipostageProgramme::Adresse(TypeAdressePublipostage AGenre, uint32_t ANumero)
{
    using A = TypeAdressePublipostage;
    // A case whose record is missing breaks out to the common empty answer at the end, so the
    // caller cannot tell an unknown number from a record without an address.
    switch (AGenre) {
    case A::Professeur:
        if (const TypeRessource* r = ArticleSource<TypeRessource>(FBase.XiRessource(), ANumero))
            return r->Email;
        break;
    case A::Salle:
        // A room is a resource like a teacher, but its mail goes to the address of the person
        // responsible, held in another field.
        if (const TypeRessource* r = ArticleSource<TypeRessource>(FBase.XiRessource(), ANumero))
            return r->EmailResponsable;
        break;
    case A::Eleve:
        if (const TypeEleve* e = ArticleSource<TypeEleve>(FBase.XiEleve(), ANumero))
            return e->Email;
        break;
    case A::Parent:
        if (const TypeResponsable* p = ArticleSource<TypeResponsable>(FBase.XiResponsable(), ANumero))
            return p->EMail;
        break;
    case A::Demandeur:
        // A teacher's request reads his address; a user's, the users base's behind his copy.
        if (const TypeDemandeReservation* d = ArticleSource<TypeDemandeReservation>(FBase.XiDemandeReservation(), ANumero)) {
            // The users table is asked for at each reading, so the one used is the one open at
            // that moment. An empty function counts as a null table, and the address is then
            // empty.
            if (d->GenreDemandeur == TypeDemandeurDemandeReservation::ddrUtilisateur)
                return UtilisateurDeCopie(FBase, FUtilisateurs ? FUtilisateurs() : nullptr, d->NumeroDemandeur).Email;
            if (const TypeRessource* r = ArticleSource<TypeRessource>(FBase.XiRessource(), d->NumeroDemandeur))
                return r->Email;
        }
        break;
    }
    return {};
}

} // namespace orv
