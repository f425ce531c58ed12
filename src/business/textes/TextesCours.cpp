/*
 * Builds the display texts of a course from the base's stores, mostly through the course cursor
 * that the whole base shares. The functions on the current course read that cursor where it
 * stands, so the caller must have placed it on a course first. Of those given a course number, the
 * ones for teachers, public and rooms go through SurCours, which moves the cursor, runs the
 * current-course version and puts the cursor back; the one-week public text and the memo line
 * count work from the number directly. Results replace what ATexte held.
 */
#include "business/textes/TextesCours.h"

#include "timetable/grille/MarquageModifications.h"
#include "business/parcours/GardeCurseur.h"
#include "business/relations/MemoCoursRegles.h"
#include "business/relations/Protections.h"
#include "business/textes/RequetesCoursTextes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/MemoCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuSalle.h"

namespace orv::TCours {

namespace {

const QString SeparateurNom = QStringLiteral(" - ");
const QString SeparateurRessources = QStringLiteral(", ");

TGestionCourant<TypeCours>* CurseurCours(TBaseXiOV& ABase)
{
    return ABase.XiCours()->_Courant();
}

std::vector<uint32_t> TrierPourAffichage(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros)
{
    // Nothing to order below two numbers, so the name index is left alone.
    if (ANumeros.size() < 2)
        return ANumeros;
    return ABase.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->TrierNumeros(ANumeros);
}

// The resources of the genres on the weeks (ascending, once), sorted for display.
std::vector<uint32_t> RessourcesAffichees(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ASemaines,
                                          const TypeListeGenreRessource& AGenres)
{
    // No weeks means no resources, decided here without running the query.
    if (ASemaines.EstVide())
        return {};
    return TrierPourAffichage(ABase, ABase.RequetesCours()->ListeRessourcesDeCoursNumero(ACours, ASemaines, AGenres));
}

// The names of the public, groups by the group naming and the others by the class naming.
void NommerPublic(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources,
                  const TypeParametresAffichage& AParametresClasse,
                  const TypeParametresAffichage& AParametresGroupe, QString& ATexte, TypeListeGenreRessource* AGenres)
{
    // Names are appended, so the caller must hand in a cleared text. The separator depends on the
    // text being non-empty rather than on the position in the list: an empty name at the head
    // brings no leading ", ".
    for (uint32_t r : ARessources) {
        const TypeGenreRessource genre = ABase.XiRessource()->GenreRessourceNumero(r);
        // Genres are added to the caller's set, which is not emptied here or in the functions
        // above it; a set reused over several courses gathers the genres of them all.
        if (AGenres)
            AGenres->Inclure(genre);
        if (!ATexte.isEmpty())
            ATexte += SeparateurRessources;
        ATexte += genre == TypeGenreRessource::Groupe
                      ? ABase.RequetesVisuGroupe()->GetNomRegroupementSelonParametres(r, AParametresGroupe,
                                                                                      SeparateurNom)
                      : ABase.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(r, AParametresClasse, SeparateurNom);
    }
}

// Each pass takes one line and then its break. "a\r\nb" gives 2, as CR and LF go together;
// "a\r\rb" gives 3, with an empty line in the middle; "a\nb\n" gives 2, because the index reaches
// the end after the last break and no further pass starts.
uint32_t NombreLignes(const QString& ATexte)
{
    uint32_t lignes = 0;
    qsizetype i = 0;
    const qsizetype n = ATexte.size();
    while (i < n) {
        while (i < n && ATexte.at(i) != QLatin1Char('\r') && ATexte.at(i) != QLatin1Char('\n'))
            ++i;
        ++lignes;
        // CR is tried before LF, so only that order forms a single break; "a\n\rb" counts 3 lines.
        if (i < n && ATexte.at(i) == QLatin1Char('\r'))
            ++i;
        if (i < n && ATexte.at(i) == QLatin1Char('\n'))
            ++i;
    }
    return lignes;
}

uint32_t LignesMemo(TBaseXiOV& ABase, const TypeCours& ACours)
{
    TypeMemoCours m;
    // Number 0 stands for no memo and skips the read; a number whose memo cannot be read counts 0
    // lines as well.
    if (ACours.NumeroMemo == 0 || !ABase.XiMemoCOurs()->TryGet(ACours.NumeroMemo, m))
        return 0;
    return NombreLignes(m.Texte);
}

// Runs AAction with the course cursor on the course, then puts it back; false for a course that
// does not exist.
template <class F>
bool SurCours(TBaseXiOV& ABase, uint32_t ANumeroCours, F&& AAction)
{
    // The guard has to exist before Acceder moves the cursor, since it is what brings the old
    // position back on both ways out, the failed access included.
    TGardeCurseur garde(CurseurCours(ABase));
    if (!CurseurCours(ABase)->Acceder(ANumeroCours))
        return false;
    AAction();
    return true;
}

} // namespace

void TextePlaceCoursCourant(TBaseXiOV& ABase, bool AAvecFin, QString& ATexte)
{
    ATexte.clear();
    // A reference into the cursor, not a copy: the cursor must stay on this course until the text
    // is finished.
    const TypeCours& c = CurseurCours(ABase)->Contenu;
    // Tested before the placed states, so a parent course gives an empty text even when its state
    // is Pose.
    if (c.ParenteCours == TypeParenteCours::CoursPere || c.Etat == TypeEtatCours::NonPlacable)
        return;
    // Any state other than Impose and Pose ends here, so a state added to the enumeration would
    // read as unplaced until it is handled.
    if (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose) {
        ATexte = Txt_(u"SupConstNon_placé3");
        return;
    }
    const uint32_t parJour = ABase.ParametresTemps()->FPlacesParJour;
    // Protects the two modulos below from a division by zero; the text stays empty.
    if (parJour == 0)
        return;
    // The place counts through the whole grid, and its remainder by the places per day is the
    // position within the day. With 10 places per day, place 12 has the start label of position 2.
    const TypeJourOV jour = ABase.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(c.Place);
    ATexte = TJourOV::JourToStr(jour, true, false, false) + QLatin1Char(' ')
             + ABase.LibelleHeure()->GetLibelleHeure(TypePositionPlage::H_Debut, c.Place % parJour);
    // The end label belongs to the last place occupied, hence the - 1: place 12 with a duration of
    // 2 ends on place 13, position 3 of a 10-place day.
    if (AAvecFin)
        ATexte += SeparateurNom
                  + ABase.LibelleHeure()->GetLibelleHeure(TypePositionPlage::H_Fin, (c.Place + c.Duree - 1) % parJour);
}

void NomRegroupementCoursCourant(TBaseXiOV& ABase, QString& ATexte)
{
    // 0 means the course has no grouping, and no name is looked up.
    const uint32_t regroupement = CurseurCours(ABase)->Contenu.NumeroRegroupement;
    ATexte = regroupement == 0 ? QString() : NomRegroupementCours(ABase, regroupement);
}

uint32_t NombreLignesMemoCoursCourant(TBaseXiOV& ABase)
{
    return LignesMemo(ABase, CurseurCours(ABase)->Contenu);
}

uint32_t NombreLignesMemoCours(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    // Reads into a local record, which leaves the course cursor where it is; an unknown number
    // gives 0.
    TypeCours c;
    return ABase.XiCours()->TryGet(ANumeroCours, c) ? LignesMemo(ABase, c) : 0;
}

void TexteEnseignantsCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine,
                                  const TypeParametresAffichage& AParametres,
                                  QString& ATexte)
{
    QStringList noms;
    for (uint32_t p : ListeRessourcesDeCoursNumeroPourAffichage(
             ABase, CurseurCours(ABase)->Numero(), TypeListeGenreRessource{TypeGenreRessource::Professeur}, ADomaine, true))
        noms << ABase.RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(p, AParametres, SeparateurNom);
    // Joining a list puts a separator between every two entries, even around an empty name, unlike
    // the public text, which looks at the text built so far. No teacher gives an empty text.
    ATexte = noms.join(SeparateurRessources);
}

void TexteEnseignantsCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                           const TypeParametresAffichage& AParametres,
                           QString& ATexte)
{
    // Needed because SurCours skips the action for an unknown course; without it the caller would
    // keep the text of an earlier call.
    ATexte.clear();
    (void)SurCours(ABase, ANumeroCours, [&] { TexteEnseignantsCoursCourant(ABase, ADomaine, AParametres, ATexte); });
}

void TextePublicCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine,
                             const TypeParametresAffichage& AParametresClasse,
                             const TypeParametresAffichage& AParametresGroupe, QString& ATexte,
                             TypeListeGenreRessource& AGenres)
{
    ATexte.clear();
    const uint32_t cours = CurseurCours(ABase)->Numero();
    // Weeks outside the potential weeks of the course are dropped; if none remain, both searches
    // below return nothing and the text is empty.
    const TypeDomaine semaines = ADomaine & CurseurCours(ABase)->Contenu.DomainePotentiel;
    std::vector<uint32_t> publics = RessourcesAffichees(ABase, cours, semaines,
                                                        TypeListeGenreRessource{TypeGenreRessource::Groupe});
    // Classes, parts and options are searched only when no group at all was found, so a course
    // with a group and the class 6A shows the group alone.
    if (publics.empty())
        publics = RessourcesAffichees(
            ABase, cours, semaines, TypeListeGenreRessource{TypeGenreRessource::Classe, TypeGenreRessource::TD,
                                                            TypeGenreRessource::Option});
    NommerPublic(ABase, publics, AParametresClasse, AParametresGroupe, ATexte, &AGenres);
}

void TextePublicCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                      const TypeParametresAffichage& AParametresClasse,
                      QString& ATexte, TypeListeGenreRessource& AGenres, const TypeParametresAffichage& AParametresGroupe)
{
    ATexte.clear();
    (void)SurCours(ABase, ANumeroCours,
                   [&] { TextePublicCoursCourant(ABase, ADomaine, AParametresClasse, AParametresGroupe, ATexte,
                                                 AGenres); });
}

void TextePublicCoursSemaine(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ASemaine, bool AAvecGroupes,
                             QString& ATexte,
                             const TypeParametresAffichage& AParametresClasse,
                             const TypeParametresAffichage& AParametresGroupe)
{
    ATexte.clear();
    TypeDomaine semaine;
    semaine.Ajouter(ASemaine);
    std::vector<uint32_t> publics;
    // Without AAvecGroupes the list stays empty and the fallback below always runs, so a course
    // holding a group and 6A shows 6A.
    if (AAvecGroupes)
        publics = RessourcesAffichees(ABase, ANumeroCours, semaine,
                                      TypeListeGenreRessource{TypeGenreRessource::Groupe});
    if (publics.empty())
        publics = TrierPourAffichage(ABase, ListePublic(ABase, ANumeroCours, semaine));
    NommerPublic(ABase, publics, AParametresClasse, AParametresGroupe, ATexte, nullptr);
}

void TexteSallesCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine, const TypeParametresAffichage& AParametres,
                             const TypeParamsChampTri& AChampsTri, QString& ATexte, bool AAvecVirgule, bool& AProtegee)
{
    ATexte.clear();
    // Set before the early return, so that the caller's flag has a meaning even when there are no
    // weeks.
    AProtegee = false;
    if (ADomaine.EstVide())
        return;
    // Duplicates are kept on purpose: the "(n)" suffix is counted from them.
    std::vector<uint32_t> salles = ABase.RequetesCours()->ListeRessourcesAvecDoublonDeCoursNumero(
        CurseurCours(ABase)->Numero(), ADomaine, TypeListeGenreRessource{TypeGenreRessource::Salle});
    // The extension is optional; without it the order of the query stands. Whatever the order, the
    // count below relies on equal numbers being neighbours.
    if (const IPtr<ITextesCoursUtilisateur> utilisateur = DonnerTextesCoursUtilisateur())
        salles = utilisateur->TrierNumerosSelonChampsTri(TypeCategorieRessource::CR_Salles, TypeGenreAffichage::GA_Liste,
                                                        salles, AChampsTri);
    // The loop moves the resource cursor for the protection test; the guard restores it for the
    // caller.
    TGardeCurseur garde(ABase.XiRessource()->_Courant());
    for (size_t i = 0; i < salles.size();) {
        const uint32_t salle = salles[i];
        // Measures the run of equal numbers from i. Labo, Labo, 101 gives n = 2 and then n = 1,
        // whereas Labo, 101, Labo would name Labo twice without a count.
        size_t n = 1;
        while (i + n < salles.size() && salles[i + n] == salle)
            ++n;
        i += n;
        // The protection test reads the current resource, so it is run only if the cursor reached
        // the room. The flag is never lowered again: one protected room is enough.
        if (ABase.XiRessource()->_Courant()->Acceder(salle) && RessourceCouranteProtegeePourUtilisateurConnecte(ABase))
            AProtegee = true;
        QString nom = ABase.RequetesVisuSalle()->GetNomSalleSelonParametres(salle, AParametres, SeparateurNom);
        if (n > 1)
            nom += QLatin1Char('(') + QString::number(n) + QLatin1Char(')');
        // The count is already attached, so a room without a name booked twice still shows as
        // "(2)".
        if (!nom.isEmpty()) {
            if (!ATexte.isEmpty() || AAvecVirgule)
                ATexte += SeparateurRessources;
            ATexte += nom;
        } else if (AAvecVirgule && !ATexte.isEmpty()) {
            // In comma mode a nameless room after the first text keeps its separator, with nothing
            // behind it.
            ATexte += SeparateurRessources;
        }
    }
}

void TexteSallesCoursCourantSelonParametres(TBaseXiOV& ABase, const TypeDomaine& ADomaine,
                                            const TypeParametresAffichage& AParametres,
                                            const TypeParamsChampTri& AChampsTri, QString& ATexte)
{
    // Receives the protection result, which this variant does not pass on.
    bool protegee = false;
    TexteSallesCoursCourant(ABase, ADomaine, AParametres, AChampsTri, ATexte, false, protegee);
}

void TexteSallesCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                      const TypeParametresAffichage& AParametres,
                      QString& ATexte, const TypeParamsChampTri& AChampsTri)
{
    ATexte.clear();
    (void)SurCours(ABase, ANumeroCours, [&] { TexteSallesCoursCourantSelonParametres(ABase, ADomaine, AParametres,
                                                                                     AChampsTri, ATexte); });
}

void NomProprietaireCoursCourant(TBaseXiOV& ABase, QString& ATexte)
{
    TypeCopieUtilisateur copie;
    // An owner number without a matching user record gives an empty name.
    ATexte = ABase.XiCopieUtilisateur()->TryGet(CurseurCours(ABase)->Contenu.Proprietaire,
                                                copie) ? copie.Nom : QString();
}

void IntituleDerniereModificationCoursCourant(TBaseXiOV& ABase, QString& ATexte)
{
    // Asked for at each call and null when no users layer is registered, hence the test below.
    const IPtr<ITextesCoursUtilisateur> utilisateur = DonnerTextesCoursUtilisateur();
    ATexte = utilisateur ? utilisateur->IntituleOperation(CurseurCours(ABase)->Contenu.DerniereModif) : QString();
}

uint32_t NumeroSiteCoursCourant(TBaseXiOV& ABase)
{
    return CurseurCours(ABase)->Contenu.NumeroSite;
}

void AutoriserMarquageModificationsCours(bool AAutoriser)
{
    // Takes no base, so a suspension is not tied to one. Each false needs its own later true, or
    // stamping stays off.
    AutoriserMarquageModifications(AAutoriser);
}

} // namespace orv::TCours
