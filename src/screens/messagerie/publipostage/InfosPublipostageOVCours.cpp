/*
 * Turns a set of courses into a list of teachers and students to write to. Init stores the
 * courses, RemplirDonnees copies them into a single source entry, and ConstruireListeDestinataires
 * walks that entry's courses to create recipients, so the three must be called in this order.
 * Templates have to be chosen before the last step, because a kind without one is left out.
 */
#include "screens/messagerie/publipostage/InfosPublipostageOVCours.h"

#include "mail/donnees/SourceDonneesPublipostage.h"
#include "mail/publipostage/DestinatairesPersonnes.h"
#include "screens/messagerie/publipostage/MondeActionsPublipostage.h"

#include <map>

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;
using FA = TypeFiltrageAffichage;

bool EstRegroupementEleves(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD
           || AGenre == TypeGenreRessource::Option;
}

} // namespace

TInfosPublipostageOVCours::TInfosPublipostageOVCours(IMondeActionsPublipostage& AMonde)
    : TInfosPublipostageOV(AMonde.BasePublipostage()), FMonde(AMonde)
{
}

// Replaces any earlier set; {12, 7, 12} becomes {7, 12}. Has no effect on an entry already made by
// RemplirDonnees.
void TInfosPublipostageOVCours::Init(const std::vector<uint32_t>& ATableCours)
{
    FEnsCours = std::set<uint32_t>(ATableCours.begin(), ATableCours.end());
}

void TInfosPublipostageOVCours::RemplirDonnees()
{
    SetMultiTypeDestinataire(true);
    // Teachers and students of the same courses: the user ticks whom he writes to.
    SetChoixDestinataireDirect(true);
    AjouterCategoriesGenresDestinataires({G::GIM_Enseignant, G::GIM_Etudiant}, {TypeCategorieMessage::CM_Divers});
    auto entree = FairePossede<TInfosPublipostageAffichageOV>(TypeGenreListe::GL_Aucune, MediaMessage());
    entree->SetFiltre({FA::FA_Selection});
    entree->SetDonneesPourFiltreAffichage(FA::FA_Selection, std::vector<uint32_t>(FEnsCours.begin(), FEnsCours.end()));
    // Without courses, no entry is added. The entry is handed over only once it has filled itself
    // successfully.
    if (!FEnsCours.empty() && entree->RemplirDonnees())
        AjouterAffichageSource(std::move(entree));
}

int TInfosPublipostageOVCours::ConstruireListeDestinataires(int AIndex, TypeFiltrageAffichage AFiltre)
{
    TInfosPublipostageOV::ConstruireListeDestinataires(AIndex, AFiltre);
    const TInfosPublipostageAffichageOV* entree = AffichageSource(AIndex);
    if (!entree)
        return 0;
    const bool enseignants = EstArticleMessageChoisi(G::GIM_Enseignant);
    // Students need both a chosen template and a base managed by student; otherwise groups are
    // passed over and teachers alone may remain.
    const bool etudiants = EstArticleMessageChoisi(G::GIM_Etudiant) && FMonde.GestionParEleves();
    if (!enseignants && !etudiants)
        return 0;
    ISourceDonneesPublipostage& source = FMonde.Source();
    // Who was already addressed, by kind, over every course of the run.
    std::map<G, std::set<uint32_t>> adresses;
    for (const uint32_t cours : entree->GetDonneesPourFiltreAffichage(AFiltre)) {
        const TypeDomaine semaines = FMonde.SemainesTravail();
        // One context per course, shared by all the recipients this course brings in.
        auto* contexte = CreerContexte<TContextePublipostageCours>(cours, semaines);
        const std::vector<uint32_t> ressources = FMonde.RessourcesCours(cours, semaines);
        for (const uint32_t r : ressources) {
            const std::optional<TypeGenreRessource> genre = source.GenreRessource(r);
            if (!genre)
                continue;
            if (*genre == TypeGenreRessource::Professeur) {
                // insert reports whether the number is new. A teacher 5 met in course 7 and again
                // in course 12 is addressed once, with the context of course 7. The kind is tested
                // first, so nothing is recorded for a kind not written to.
                if (!enseignants || !adresses[G::GIM_Enseignant].insert(r).second)
                    continue;
                TDestinataire* d = AjouterDestinataire(FairePossede<TDestinataireEnseignant>(this, r));
                d->SetNumeroSupportType(ArticleMessageChoisi(G::GIM_Enseignant));
                d->AjouterContexte(contexte);
            } else if (etudiants && EstRegroupementEleves(*genre)) {
                // Every student of the group not yet addressed, wherever he stands in it.
                for (const uint32_t eleve : source.ElevesDeRessource(r)) {
                    // The set spans courses as well as groups, so a student reached through both a
                    // class and an option of one course still gets a single message.
                    if (!adresses[G::GIM_Etudiant].insert(eleve).second)
                        continue;
                    TDestinataire* d = AjouterDestinataire(FairePossede<TDestinataireEtudiant>(this, eleve));
                    d->SetNumeroSupportType(ArticleMessageChoisi(G::GIM_Etudiant));
                    d->AjouterContexte(contexte);
                }
            }
        }
    }
    return NombreDestinataires();
}

} // namespace orv
