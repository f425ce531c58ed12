/*
 * Answers the attendance-sheet dialog's questions from the open timetable base, the user's
 * settings and the print catalogue. Most answers are read afresh at the call, so the object holds
 * little more than references, two optional callbacks and the sheet content it owns. Lists and
 * counts of resources go through a TListesImpressionProgramme built for that one call, with the
 * catalogue's sort orders or a null pointer when there is no catalogue. The course methods form a
 * chain: a resource and a week give course numbers, which lead to the course records, to a test
 * for students and to the printing order.
 */
#include "app/mondes/appels/MondeImpFeuillePresenceProgramme.h"

#include "app/mondes/appels/ContenuFeuillesPresenceBase.h"
#include "app/mondes/appels/LignesSelectionRessourceBase.h"
#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "controls/socle/MessageOzm.h"
#include "controls/selection/SaisieStd.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListeImp.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/impression/absences/SelectionRessource.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

using C = TypeColonneCours;
using GL = TypeGenreListe;

} // namespace

// ACatalogue is copied rather than moved because three initialisers read it, in an order that a
// move would make fragile. The first closure captures a pointer to the base itself, not to the
// parameter, so it stays valid after the constructor returns. Either callback may be empty; the
// methods that read them test for it.
TMondeImpFeuillePresenceProgramme::TMondeImpFeuillePresenceProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                                     const IParametresUtilisateurClient& AClient,
                                                                     IPtr<IDefinitionImpressionOV> ACatalogue,
                                                                     std::function<bool()> AEnseignants,
                                                                     std::function<TDateTime()> ADate)
    : TMondeImpressionRapportProgramme([base = &ABase] { return base; }, ColonnesDuCatalogue(ACatalogue), ACatalogue),
      FBase(ABase), FParametres(AParametres), FClient(AClient), FCatalogue(ACatalogue), FEnseignants(std::move(AEnseignants)),
      FDate(std::move(ADate)), FContenu(FairePossede<TContenuFeuillesPresenceBase>(ABase, AClient))
{
}

// Defined here, where TContenuFeuillesPresenceBase is complete, since the header only
// forward-declares the type that FContenu owns.
TMondeImpFeuillePresenceProgramme::~TMondeImpFeuillePresenceProgramme() = default;

bool TMondeImpFeuillePresenceProgramme::Disponible() const
{
    return bool(FCatalogue);
}

QString TMondeImpFeuillePresenceProgramme::IdentifiantAffichage(int32_t ANiveau) const
{
    // There may be no display engine; the identifier is then an empty string.
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    return moteur ? moteur->DonnerIDAffichageCourant(ANiveau) : QString();
}

bool TMondeImpFeuillePresenceProgramme::FeuilleAppelEnseignant() const
{
    // Without a callback the call sheet is one of promotions, not of teachers.
    return FEnseignants && FEnseignants();
}

TDateTime TMondeImpFeuillePresenceProgramme::DateFeuilleAppel() const
{
    // Without a callback the sheet takes today's date.
    return FDate ? FDate() : Date();
}

// The absence grid shows promotions: it keeps no switch to groupings.
bool TMondeImpFeuillePresenceProgramme::GrilleParRegroupement() const
{
    return false;
}

// The grid starts with the whole list of promotions, as the user shows them.
std::vector<uint32_t> TMondeImpFeuillePresenceProgramme::RessourcesGrille() const
{
    // The sort orders are passed as a pointer into the catalogue, which FCatalogue keeps alive for
    // the whole call.
    TListesImpressionProgramme listes(FBase, FParametres, FCatalogue ? &FCatalogue->TrisImpression() : nullptr);
    return TListeImp(listes).ConstruireListeDePromotion(TypeChoixDonneesImp::impTout,
                                                        TypeTriPourListeImpression::trimpAffichage, false, false);
}

TypeDecompteDonneesImp TMondeImpFeuillePresenceProgramme::DecompteFeuilleAppel() const
{
    // The kind counted follows the callback through FeuilleAppelEnseignant(), whereas the next two
    // methods take it as an argument and so can answer for the kind that is not currently chosen.
    TListesImpressionProgramme listes(FBase, FParametres, FCatalogue ? &FCatalogue->TrisImpression() : nullptr);
    return TDecompteImp(FBase, listes).CompterRessources(FeuilleAppelEnseignant() ? GL::GL_Professeur : GL::GL_Classe);
}

uint32_t TMondeImpFeuillePresenceProgramme::NombreRessourcesFeuilleAppel(bool AEnseignants) const
{
    TListesImpressionProgramme listes(FBase, FParametres, FCatalogue ? &FCatalogue->TrisImpression() : nullptr);
    return TDecompteImp(FBase, listes).NombreRessourcesTotal(AEnseignants ? GL::GL_Professeur : GL::GL_Classe);
}

std::vector<uint32_t> TMondeImpFeuillePresenceProgramme::RessourcesFeuilleAppel(bool AEnseignants, TypeChoixDonneesImp AChoix) const
{
    TListesImpressionProgramme listes(FBase, FParametres, FCatalogue ? &FCatalogue->TrisImpression() : nullptr);
    TListeImp l(listes);
    // Both kinds use the display's sort order, so the printed sheets follow the order of the list
    // on screen.
    return AEnseignants ? l.ConstruireListeDeProfesseur(AChoix, TypeTriPourListeImpression::trimpAffichage, false, false)
                        : l.ConstruireListeDePromotion(AChoix, TypeTriPourListeImpression::trimpAffichage, false, false);
}

uint32_t TMondeImpFeuillePresenceProgramme::NombreRessources(bool ARegroupements) const
{
    TListesImpressionProgramme listes(FBase, FParametres, FCatalogue ? &FCatalogue->TrisImpression() : nullptr);
    return TDecompteImp(FBase, listes).NombreRessourcesTotal(ARegroupements ? GL::GL_Groupe : GL::GL_Classe);
}

bool TMondeImpFeuillePresenceProgramme::ChoisirRessources(bool ARegroupements, std::vector<uint32_t>& AListe)
{
    // ARegroupements chooses both the rows offered and the genre given to the dialog; the two must
    // agree, or the dialog would be told one kind while listing the other.
    TLignesSelectionRessourceBase lignes(FBase, FParametres, FCatalogue ? &FCatalogue->TrisImpression() : nullptr, ARegroupements);
    return ChoisirRessourcesFeuillePresence(lignes, ARegroupements ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe,
                                            TSaisieStd::SkinData(), AListe);
}

std::vector<uint32_t> TMondeImpFeuillePresenceProgramme::CoursSelectionnesListe() const
{
    // The selection comes from the program's shared list information, indexed by list genre, and
    // not from the base. The caller gets an array of its own.
    return InfosListes()[size_t(GL::GL_Cours)].Selection.CopierVersTableau();
}

TypeDomaine TMondeImpFeuillePresenceProgramme::DomaineAffichage() const
{
    return FParametres.DomaineAffichage();
}

int32_t TMondeImpFeuillePresenceProgramme::PlacesParJour() const
{
    return int32_t(FBase.ParametresTemps()->PlacesParJour());
}

TDateTime TMondeImpFeuillePresenceProgramme::PremiereDate() const
{
    return FBase.ParametresTemps()->PremiereDate();
}

TDateTime TMondeImpFeuillePresenceProgramme::DerniereDate() const
{
    return FBase.ParametresTemps()->DerniereDate();
}

TypeDomaine TMondeImpFeuillePresenceProgramme::SemainesAnnee() const
{
    // Weeks are numbered from 1, as in SemaineDeDate(), and the whole year is given whatever the
    // base's first and last dates are.
    TypeDomaine d;
    d.AjouterIntervalle(1, TypeDomaine::NombreSemainesAnnee);
    return d;
}

// The year starts on the Monday of its first week.
uint32_t TMondeImpFeuillePresenceProgramme::SemaineDeDate(TDateTime ADate) const
{
    // Both dates are floored so that the time of day cannot shift the count. With a first date of
    // Monday the 2nd, Sunday the 8th is 6 days on and gives 0 + 1 = week 1, while Monday the 9th
    // is 7 days on and gives week 2. An earlier date is caught before the conversion, because a
    // negative value does not fit an unsigned number; it answers 56.
    const double jours = std::floor(ADate.Valeur()) - std::floor(PremiereDate().Valeur());
    return jours < 0 ? 56u : uint32_t(jours / 7.0) + 1;
}

int32_t TMondeImpFeuillePresenceProgramme::JourDeDate(TDateTime ADate) const
{
    return int32_t(TJourOV::JourOVDuJourDeDate(ADate));
}

int32_t TMondeImpFeuillePresenceProgramme::JourDePlace(uint32_t APlace) const
{
    // The day comes from the place's position in the base's grid, not from a calendar date as in
    // JourDeDate().
    return int32_t(FBase.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(APlace));
}

bool TMondeImpFeuillePresenceProgramme::EstUnJourOuvre(TDateTime ADate) const
{
    return FBase.ParametresTemps()->JoursOuvres().EstUnJourOuvre(ADate);
}

QString TMondeImpFeuillePresenceProgramme::LibelleHeure(bool AFin, int32_t APlace) const
{
    return FBase.LibelleHeure()->GetLibelleHeure(AFin ? TypePositionPlage::H_Fin : TypePositionPlage::H_Debut, uint32_t(APlace));
}

std::vector<uint32_t> TMondeImpFeuillePresenceProgramme::CoursDeRessource(uint32_t ARessource, uint32_t ASemaine) const
{
    // The week becomes a domain of one week, so that a relation is kept when its own domain meets
    // it: a relation over weeks 1 to 10 is kept for week 5 and skipped for week 12. A course is
    // added once per matching relation, so a number may appear twice if the resource has several
    // relations to it.
    std::vector<uint32_t> cours;
    TypeDomaine semaine;
    semaine.Ajouter(ASemaine);
    TXiRelationCours_Base& relations = *FBase.XiRelationCours();
    for (uint32_t n : relations.NumerosArticlesDeRessourceNumero(ARessource)) {
        TypeRelationCours r;
        // A relation that cannot be read is passed over without ending the search.
        if (relations.TryGet(n, r) && !(r.DomaineRelation & semaine).EstVide())
            cours.push_back(r.NumeroCours);
    }
    return cours;
}

bool TMondeImpFeuillePresenceProgramme::Cours(uint32_t ANumeroCours, TypeCours& ACours) const
{
    return FBase.XiCours()->TryGet(ANumeroCours, ACours);
}

bool TMondeImpFeuillePresenceProgramme::CoursAEleves(uint32_t ANumeroCours, const TypeDomaine& ASemaines) const
{
    return !FBase.RequetesElevesCours()->NumerosElevesDeCoursNumero(ANumeroCours, ASemaines).empty();
}

std::vector<uint32_t> TMondeImpFeuillePresenceProgramme::OrdonnerCours(const std::vector<uint32_t>& ACours,
                                                                      TypeTriFeuillePresence ATri, bool AParEnseignant) const
{
    // The default sort puts the teacher or the class first, then day and time. Sorting by time or
    // by room replaces both keys, and AParEnseignant then has no effect.
    C tri1 = AParEnseignant ? C::ColCoursProf : C::ColCoursClasse;
    C tri2 = C::ColCoursJourHeure;
    if (ATri == TypeTriFeuillePresence::tfpParHeure) {
        tri1 = C::ColCoursJourHeure;
        tri2 = C::ColCoursPeriode;
    } else if (ATri == TypeTriFeuillePresence::tfpParSalle) {
        tri1 = C::ColCoursSalle;
        tri2 = C::ColCoursJourHeure;
    }
    TContexteAffichageListeCours contexte(FBase, FClient);
    // The sorting is left to the course display table, built here only for its order. Its columns
    // are the duration and the two sort keys.
    TAffichageListeCours table(contexte, tri1, tri2, TEnsembleColonnesLignes{C::ColCoursDuree, tri1, tri2});
    table.Initialiser(ACours, FParametres.GetIdentFamillePourCumul(TypeGenreFamilles::GF_Cours), 1, false, true);
    std::vector<uint32_t> ordre;
    // Ranks start at 1 and include the last one. A row with number 0 carries no course and is
    // skipped.
    for (uint32_t r = 1; r <= table.NombreArticlesVisibles(); ++r) {
        TypeAffichageListeCours ligne;
        if (!table.GetElementDeRang(r, false, ligne) || ligne.Numero == 0)
            continue;
        // A course can stand on several rows, for instance under several groups; only its first
        // position counts. Rows numbered 0, 12, 7, 0, 12 give the order 12, 7.
        if (std::find(ordre.begin(), ordre.end(), ligne.Numero) == ordre.end())
            ordre.push_back(ligne.Numero);
    }
    return ordre;
}

const IContenuFeuillesPresence& TMondeImpFeuillePresenceProgramme::Contenu() const
{
    // The reference is to an object owned here, so it must not be kept beyond this world's life.
    return *FContenu;
}

void TMondeImpFeuillePresenceProgramme::Informer(const QString& ATitre, const QString& AMessage)
{
    (void)OzmMessage(false, AMessage, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
}

} // namespace orv
