/*
 * Builds a mail run from whatever list the user is looking at. RemplirDonnees reads the current
 * display, creates the data, adds up to two source entries and declares which recipient kinds and
 * message categories are possible. ConstruireListeDestinataires then turns the numbers of one
 * entry into recipients according to that entry's list kind. FPourAbsences links the two: it is
 * set while filling and decides later whether recipients carry absences, so filling must come
 * first.
 */
#include "screens/messagerie/publipostage/InfosPublipostageOVListe.h"

#include "domain/eleves/AbsenceEleve.h"
#include "mail/donnees/DonneesPublipostage.h"
#include "mail/donnees/SourceDonneesPublipostage.h"
#include "mail/publipostage/ContextePublipostage.h"
#include "mail/publipostage/DestinatairesPersonnes.h"
#include "mail/publipostage/absences/ModelesAbsences.h"
#include "screens/messagerie/publipostage/MondeActionsPublipostage.h"
#include "timetable/base/BaseXiOV.h"

#include <set>
#include <utility>

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;
using C = TypeCategorieMessage;
using F = TypeFiltresPublipostage;
using FA = TypeFiltrageAffichage;

// The filters of the list entry, with the data's filter each reads.
constexpr std::pair<FA, F> FiltresListe[] = {
    {FA::FA_Selection, F::eListeSelection}, {FA::FA_Extraction, F::eListeExtraction}, {FA::FA_Tous, F::eListeTout}};

// The kinds of list for which CreerDonnees asks whether components are included; for others the
// answer is false without asking.
bool AvecComposantesPossibles(TypeGenreListe AGenre)
{
    return AGenre == TypeGenreListe::GL_Classe || AGenre == TypeGenreListe::GL_Groupe || AGenre == TypeGenreListe::GL_Salle;
}

} // namespace

TInfosPublipostageOVListe::TInfosPublipostageOVListe(IMondeActionsPublipostage& AMonde)
    : TInfosPublipostageOV(AMonde.BasePublipostage()), FMonde(AMonde)
{
}

// False as long as no data has been created, so it is meaningful only after CreerDonnees.
bool TInfosPublipostageOVListe::EstPourIntervenants() const
{
    const TDonneesPublipostage* d = GetDonneesPublipostage();
    return d && d->EstPourIntervenants();
}

// True for the absence list itself, or for the student list when level 0 is ABSENCES and level 2
// is one of three displays. SMS is ruled out first, so an SMS run from the absence list is not an
// absence run.
bool TInfosPublipostageOVListe::EstPublipostagePourAbsences()
{
    if (MediaMessage() == TypeMediaMessage::MM_SMS)
        return false;
    const TypeGenreListe genre = FMonde.GenreListeCourante();
    if (genre == TypeGenreListe::GL_AbsenceEleve)
        return true;
    if (genre != TypeGenreListe::GL_Eleve || FMonde.IdentifiantNiveau(0) != u"ABSENCES")
        return false;
    const QString affichage = FMonde.IdentifiantNiveau(2);
    return affichage == u"GRILLEABSENCES" || affichage == u"RELEVEABSENCES" || affichage == u"IDENTITE";
}

void TInfosPublipostageOVListe::CreerDonnees()
{
    const TypeGenreListe genre = FMonde.GenreListeCourante();
    const bool composantes = AvecComposantesPossibles(genre) && FMonde.AvecComposantes(genre);
    ISourceDonneesPublipostage& source = FMonde.Source();
    // The teaching-team display beside the list turns the run to the teachers.
    if (source.EquipeAffichee())
        SetDonnees(TDonneesPublipostageIntervenants::Creer(source, genre, composantes));
    else
        SetDonnees(TDonneesPublipostageListe::Creer(source, genre, composantes));
}

void TInfosPublipostageOVListe::RemplirDonnees()
{
    CreerDonnees();
    // Kept for the whole run: the choice of kinds below and AjouterEtudiants both rely on it, and
    // a later change of display does not alter it.
    FPourAbsences = EstPublipostagePourAbsences();
    const TDonneesPublipostage* donnees = GetDonneesPublipostage();
    // With an empty list no entry is added, yet the kinds and categories below are still declared.
    if (donnees && donnees->GetNombreDestinataires(F::eListeTout) > 0) {
        auto liste = FairePossede<TInfosPublipostageAffichageOV>(donnees->GenreListe(), MediaMessage());
        liste->SetFiltre({FA::FA_Selection, FA::FA_Extraction, FA::FA_Tous});
        for (const auto& [filtre, filtreDonnees] : FiltresListe)
            liste->SetDonneesPourFiltreAffichage(filtre, donnees->GetListeAPubliposter(filtreDonnees));
        // Entries are numbered by those actually added: if this one fails to fill, the selection
        // entry below takes its place as the first.
        if (liste->RemplirDonnees())
            AjouterAffichageSource(std::move(liste));
        if (donnees->GetNombreDestinataires(F::eAffSelection) > 0) {
            // This entry takes the kind of the list on screen, whereas the first takes the kind
            // given by the data; the two may differ, which is why recipients are built from the
            // entry's own kind.
            auto selection = FairePossede<TInfosPublipostageAffichageOV>(FMonde.GenreListeCourante(), MediaMessage());
            selection->SetFiltre({FA::FA_Selection});
            selection->SetDonneesPourFiltreAffichage(FA::FA_Selection, donnees->GetListeAPubliposter(F::eAffSelection));
            if (selection->RemplirDonnees())
                AjouterAffichageSource(std::move(selection));
        }
    }

    std::vector<G> genres;
    std::vector<C> categories{C::CM_MotDePasse, C::CM_Divers};
    // Missing data is treated as GL_Aucune, which leaves the kinds empty.
    switch (donnees ? donnees->GenreListe() : TypeGenreListe::GL_Aucune) {
    case TypeGenreListe::GL_Professeur:
    case TypeGenreListe::GL_Salle: genres = {G::GIM_Enseignant}; break;
    case TypeGenreListe::GL_Classe: genres = {EstPourIntervenants() ? G::GIM_Enseignant : G::GIM_Etudiant}; break;
    case TypeGenreListe::GL_Eleve:
        genres = {G::GIM_Etudiant};
        // Parents join a student list for an absence run, or for an SMS run started from the
        // students' identity display while the responsible persons are shown.
        if (FPourAbsences
            || (MediaMessage() == TypeMediaMessage::MM_SMS && FMonde.IdentifiantNiveau(1) == u"ETUDIANTS"
                && FMonde.IdentifiantNiveau(2) == u"IDENTITE" && FMonde.ResponsablesAffiches()))
            genres.push_back(G::GIM_Parent);
        if (FPourAbsences)
            categories.push_back(C::CM_Absence);
        break;
    case TypeGenreListe::GL_Groupe: genres = {G::GIM_Etudiant}; break;
    // Parents and the absence category are offered here for every medium, even SMS, where
    // FPourAbsences is false.
    case TypeGenreListe::GL_AbsenceEleve:
        genres = {G::GIM_Etudiant, G::GIM_Parent};
        categories.push_back(C::CM_Absence);
        break;
    case TypeGenreListe::GL_Parents: genres = {G::GIM_Parent}; break;
    default: break;
    }
    AjouterCategoriesGenresDestinataires(genres, categories);
}

void TInfosPublipostageOVListe::AjouterEnseignants(const std::vector<uint32_t>& ANumeros)
{
    const uint32_t modele = ArticleMessageChoisi(G::GIM_Enseignant);
    for (const uint32_t n : ANumeros)
        AjouterDestinataire(FairePossede<TDestinataireEnseignant>(this, n))->SetNumeroSupportType(modele);
}

void TInfosPublipostageOVListe::AjouterEtudiants(const std::vector<uint32_t>& ANumeros)
{
    TBaseXiOV* base = Base();
    // Outside an absence run the weeks are never read, so an empty domain is enough.
    const TypeDomaine semaines = FPourAbsences ? FMonde.SemainesTravail() : TypeDomaine();
    const bool pourEtudiants = EstArticleMessageChoisi(G::GIM_Etudiant);
    // Parents stand in for the students only in a run that writes to parents at all.
    const bool parentsPossibles = !CategoriesDuGenreDestinataire(G::GIM_Parent).empty();
    // Each student yields either himself or his parents, never both. With a student template he is
    // the one recipient; without it, a student with two accepting parents yields two.
    for (const uint32_t eleve : ANumeros) {
        TContextePublipostageAbsence* absences = nullptr;
        if (FPourAbsences) {
            // A context per student, since absences are personal; when parents are written to,
            // they share the context of their child.
            absences = CreerContexte<TContextePublipostageAbsence>();
            absences->AddAbsences(FMonde.AbsencesEleve(eleve, semaines));
        }
        if (pourEtudiants) {
            TDestinataire* d = AjouterDestinataire(FairePossede<TDestinataireEtudiant>(this, eleve));
            d->SetNumeroSupportType(ArticleMessageChoisi(G::GIM_Etudiant));
            if (absences)
                d->AjouterContexte(absences);
            // Choosing a student template excludes the parents, even if a parent template is
            // chosen too.
            continue;
        }
        if (!parentsPossibles || !base)
            continue;
        // Only the parents who accept messages by this medium: one who declined them (a parent
        // not to be told of the student) is never written to, as in the absences' own runs.
        for (const uint32_t p : ResponsablesDeLEleve(*base, eleve)) {
            if (!ResponsableAccepteMessagesAbsence(*base, p, MediaMessage()))
                continue;
            // The student is passed along, so a parent of two listed students is handled once for
            // each of them.
            TDestinataire* d = TDestinataireResponsable::Creer(*this, p, eleve);
            d->SetNumeroSupportType(ArticleMessageChoisi(G::GIM_Parent));
            if (absences)
                d->AjouterContexte(absences);
        }
    }
}

int TInfosPublipostageOVListe::ConstruireListeDestinataires(int AIndex, TypeFiltrageAffichage AFiltre)
{
    TInfosPublipostageOV::ConstruireListeDestinataires(AIndex, AFiltre);
    const TInfosPublipostageAffichageOV* entree = AffichageSource(AIndex);
    if (!entree)
        return 0;
    const std::vector<uint32_t>& numeros = entree->GetDonneesPourFiltreAffichage(AFiltre);
    // The entry's kind says what its numbers mean: teachers, students, absences or parents.
    switch (entree->GenreListe()) {
    // The numbers of a room list are used directly as teacher numbers here, not as rooms.
    case TypeGenreListe::GL_Professeur:
    case TypeGenreListe::GL_Salle: AjouterEnseignants(numeros); break;
    case TypeGenreListe::GL_Classe:
        if (EstPourIntervenants())
            AjouterEnseignants(numeros);
        else
            AjouterEtudiants(numeros);
        break;
    case TypeGenreListe::GL_Eleve:
    case TypeGenreListe::GL_Groupe: AjouterEtudiants(numeros); break;
    case TypeGenreListe::GL_AbsenceEleve: {
        // Absence numbers are reduced to distinct students: absences 31 and 32 of student 8 and
        // absence 40 of student 3 give {3, 8}. Without a base or its absence table the set stays
        // empty and nobody is added.
        std::set<uint32_t> eleves;
        if (TBaseXiOV* base = Base(); base && base->XiAbsenceEleve())
            for (const uint32_t a : numeros)
                if (const auto* article = base->XiAbsenceEleve()->GetArticle(a); article && a != 0)
                    eleves.insert(article->Contenu.NumeroEleve);
        // Only the students are passed on. In an absence run each context is filled from the
        // student's absences over the working weeks, so it is not limited to the absences picked
        // in the list.
        AjouterEtudiants(std::vector<uint32_t>(eleves.begin(), eleves.end()));
        break;
    }
    // Parents listed directly are created without a student, and the medium's acceptance test of
    // AjouterEtudiants is not applied here.
    case TypeGenreListe::GL_Parents: {
        const uint32_t modele = ArticleMessageChoisi(G::GIM_Parent);
        for (const uint32_t n : numeros)
            TDestinataireResponsable::Creer(*this, n)->SetNumeroSupportType(modele);
        break;
    }
    default: break;
    }
    return NombreDestinataires();
}

} // namespace orv
