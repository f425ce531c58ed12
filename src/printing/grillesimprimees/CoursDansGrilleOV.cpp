/*
 * Decides whether a course belongs in a printed grid, stores the accepted ones, then supplies the
 * colours, text lines and lesson number of the course the grid is standing on. AccepterCours
 * filters and trims a course found through a resource, and AjouterCours records it at the slot and
 * place chosen by the layout. The cell methods run later, during the walk over the positioned
 * courses, and depend on DomaineCoursCourant and RessourceDeLaGrille to know which weeks and whose
 * view apply. The grids of a job share one TContexteGrillesImp, which builds the lesson index when
 * a number is first needed.
 */
#include "printing/grillesimprimees/CoursDansGrilleOV.h"

#include "printing/grillesimprimees/Messages.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/Parcours.h"
#include "business/effectifs/CoursSemaines.h"
#include "business/relations/RelationCoursRessource.h"
#include "business/relations/RelationRessourceMatiereRegles.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/textes/IndexSeances.h"
#include "controls/socle/Couleurs.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/aides/ChoixRendu.h"
#include "printing/aides/RenduCoursOV.h"
#include "printing/communs/OptionsImprimableGrilleOV.h"
#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/plateforme/CanevasImp.h"
#include "timetable/base/BaseXiOV.h"
#include "data/xi/XiCourant.h"
#include "values/temps/MethodesDomaine.h"
#include "domain/temps/JourOV.h"
#include "printing/grillesimprimees/CalendrierGrilles.h"

#include <algorithm>
#include <array>
#include <vector>

namespace orv {

namespace {

// True when the two sets share at least one week. An empty set meets nothing, so a course or
// resource without weeks is refused by the tests that use this.
bool Rencontre(const TypeDomaine& A, const TypeDomaine& B)
{
    return !(A & B).EstVide();
}

// TD and Option are the two genres treated as parts of a class; code that needs their class looks
// it up with NumeroClasseDeRessource.
bool EstPartie(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

// Number 0 is taken as no resource and is not looked up. When AExiste comes back false, the genre
// returned describes no real resource.
TypeGenreRessource GenreDe(TBaseXiOV& ABase, uint32_t ANumero, bool& AExiste)
{
    TypeRessource r;
    AExiste = ANumero != 0 && ABase.XiRessource()->TryGet(ANumero, r);
    return r.Genre;
}

// The resources of a course over some weeks, by genre, each list in the resource order.
struct TypeRessourcesDuCours
{
    // Indexed by the numeric value of the genre without a range check, so the genres used must
    // have values from 0 to 5.
    std::array<std::vector<uint32_t>, 6> ParGenre;
    std::vector<uint32_t>& operator[](TypeGenreRessource AGenre) { return ParGenre[size_t(AGenre)]; }
};

// Collects the resources attached to a course during ADomaine, one sorted list per genre. An
// unknown course gives empty lists, which callers can loop over without a special case.
TypeRessourcesDuCours RessourcesDuCours(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine)
{
    TypeRessourcesDuCours resultat;
    TXiCours& cours = *ABase.XiCours();
    // The lookup and the walk below move these cursors, which the rest of the program shares, so
    // the guard is taken before the first of them moves.
    const TGardeCurseur garde{cours._Courant(), ABase.XiRessource()->_Courant(), ABase.XiRelationCours()->_Courant()};
    if (!cours._Courant()->Acceder(ACours))
        return resultat;
    ParcourirRessourcesDuCoursCourant(
        ABase,
        [&](void*) {
            const auto* courant = ABase.XiRessource()->_Courant();
            auto& liste = resultat[courant->Contenu.Genre];
            // A resource met more than once in the walk is kept once; otherwise its name would be
            // written twice in the cell.
            if (std::find(liste.begin(), liste.end(), courant->Numero()) == liste.end())
                liste.push_back(courant->Numero());
            return false;
        },
        nullptr, false, ADomaine, false);
    // Within one list the genre is the same for all, so this order comes down to name, first name
    // and code. It also decides which room comes first when a site is looked for.
    auto* ordre = ABase.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode;
    for (auto& liste : resultat.ParGenre)
        std::sort(liste.begin(), liste.end(),
                  [ordre](uint32_t a, uint32_t b) { return ordre->RangDuNumero(a) < ordre->RangDuNumero(b); });
    return resultat;
}

// Can be 0, so the caller tests the value before dividing by it.
uint32_t placesParJour(TBaseXiOV& ABase)
{
    return ABase.ParametresTemps()->PlacesParJour();
}

// The runs of consecutive weeks of a set.
std::vector<TypeDomaine> IntervallesDe(const TypeDomaine& ADomaine)
{
    // Week 0 means that no run is open, which works because weeks count from 1. Weeks 1, 2 and 5
    // give two runs, 1 to 2 and 5 alone.
    std::vector<TypeDomaine> runs;
    uint32_t debut = 0, precedente = 0;
    auto fermer = [&]() {
        if (debut != 0) {
            TypeDomaine d;
            d.AjouterIntervalle(debut, precedente);
            runs.push_back(d);
        }
    };
    for (const uint32_t s : ADomaine.EnTableau()) {
        // A gap closes the open run; clearing debut lets the current week open the next one just
        // below.
        if (debut != 0 && s != precedente + 1) {
            fermer();
            debut = 0;
        }
        if (debut == 0)
            debut = s;
        precedente = s;
    }
    // The last run has no gap after it and is closed here. For an empty set debut is still 0 and
    // no run is added.
    fermer();
    return runs;
}

// Appends a line: nothing for an empty text; trimmed; the first line of a kind (or of kind 8)
// opens it.
void AjouterInfoCours(TypeInfosCours& AInfos, int32_t& ACodePrecedent, int32_t ACode, const QString& ATexte,
                      TFontStyles AStyle)
{
    const QString texte = ATexte.trimmed();
    if (texte.isEmpty())
        return;
    TypeInfoCours info;
    info.Texte = texte;
    info.Style = AStyle;
    // Code 8 is shared by unrelated contents (subject, type, memo, head-count), so a line with
    // this code opens a kind even after another 8. With the other codes, two lines in a row give a
    // first line and a following one, as two dates with code 0 do.
    info.Position = (ACode == 8 || ACode != ACodePrecedent) ? TypePositionInfoCours::impPosPremierDuGenre
                                                             : TypePositionInfoCours::impPosSuivantDuGenre;
    AInfos.push_back(info);
    // Updated only when a line was really added: an empty text in the middle of a list does not
    // break the kind in progress.
    ACodePrecedent = ACode;
}

} // namespace

TContexteGrillesImp::TContexteGrillesImp(TBaseXiOV& ABase) : FBase(ABase)
{
}

// Defined where TIndexSeances is a complete type, which destroying the owned index requires.
TContexteGrillesImp::~TContexteGrillesImp() = default;

// Builds the index on the first call and returns the same one afterwards. OrdreSeances is read at
// that moment only, so changing it later has no effect until the index is dropped.
const TIndexSeances& TContexteGrillesImp::IndexSeances()
{
    if (!FIndex) {
        // The full week set makes the numbers count over the whole year, independently of the
        // weeks a grid prints.
        FIndex = FairePossede<TIndexSeances>(FBase, TypeNumeroOrdreSeance(OrdreSeances), DomainePlein);
        ++FNbIndex;
    }
    return *FIndex;
}

// The next request rebuilds the index from the current base and order. References obtained earlier
// from IndexSeances become invalid, and the count of built indexes is not reset.
void TContexteGrillesImp::OublierIndexSeances()
{
    FIndex.reset();
}

// The context is shared and not copied, so it must outlive the grid; an index built for one grid
// then serves the following ones.
TCoursDansGrilleOV::TCoursDansGrilleOV(TContexteGrillesImp& AContexte, const TypeDomaine& ADomaine)
    : FDomaine(ADomaine), FContexte(AContexte)
{
}

TBaseXiOV& TCoursDansGrilleOV::Base() const
{
    return FContexte.Base();
}

// By default a course is shown for all the weeks of the grid. Layouts whose slot stands for one
// week or one day override this with the week of that slot.
TypeDomaine TCoursDansGrilleOV::DomaineCoursCourant(const TOptionsImprimableGrille&) const
{
    return FDomaine;
}

// The cast is not checked at run time: the options handed to these grids must carry a
// TRenduCoursOV.
const TRenduCoursOV& TCoursDansGrilleOV::RenduCoursGrille(const TOptionsImprimableGrille& AOptions) const
{
    return static_cast<const TRenduCoursOV&>(AOptions.RenduCours());
}

// ARessource is the resource through which the course was found, ARessourceGrille the one the grid
// belongs to; they can differ. APlace is filled only when the result is true.
bool TCoursDansGrilleOV::AccepterCours(const TOptionsImprimableGrille& AOptions, uint32_t ARessource, uint32_t ACours,
                                       uint32_t ARessourceGrille, const TypeDomaine& ADomaine,
                                       TypePlaceAcceptee& APlace) const
{
    TBaseXiOV& base = Base();
    TypeCours cours;
    if (!base.XiCours()->TryGet(ACours, cours))
        return false;
    if (cours.Etat != TypeEtatCours::Impose && cours.Etat != TypeEtatCours::Pose)
        return false;
    if (!Rencontre(cours.DomaineCours, ADomaine))
        return false;
    // The subject is resolved as the grid's resource sees it, so the non-printable flag tested
    // below is that of the personal subject where there is one. A result of 0 means no subject and
    // refuses the course.
    const uint32_t matiere =
        TRelationRessourceMatiere::NumeroMatiereOuMatierePerso(base, FEstEleve, ARessourceGrille, ADomaine, ACours);
    TypeMatiere m;
    if (matiere == 0 || !base.XiMatiere()->TryGet(matiere, m) || m.NonImprimable)
        return false;
    bool existe = false;
    const TypeGenreRessource genre = GenreDe(base, ARessource, existe);
    // A group or a part sets both flags and a class only the second. GenererContenu derives its
    // flags in the same way, so the two must change together.
    const bool premier = genre == TypeGenreRessource::Groupe || EstPartie(genre);
    const bool second = premier || genre == TypeGenreRessource::Classe;
    // Sharing weeks with the course is not enough: a resource may take part in only some of them.
    // A course of weeks 1 to 10 whose room is used in weeks 1 to 5 does not enter that room's grid
    // for weeks 6 to 10.
    if (!Rencontre(DomaineRessourceDansCours(base, ARessource, ACours, true, premier, second), ADomaine))
        return false;

    const uint32_t placesParJour = base.ParametresTemps()->PlacesParJour();
    // Without places in the day the division below is impossible, so no course can be placed.
    if (placesParJour == 0)
        return false;
    // A course's place counts from the start of the week: with 20 places a day, place 24 is day 1,
    // slot 4.
    const uint32_t jour = cours.Place / placesParJour;
    uint32_t heure = cours.Place % placesParJour;
    const TRenduGrille& r = AOptions.RenduGrille;
    // HeureFin is the last printed slot, included, whereas start plus duration is the first slot
    // after the course; hence one strict and one non-strict comparison. With hours 2 to 5, a
    // course on slots 0 and 1 gives 2 < 2 and is refused.
    if (!(r.HeureDebut < heure + cours.Duree && heure <= r.HeureFin) ||
        std::find(r.JoursUtiles.begin(), r.JoursUtiles.end(), jour) == r.JoursUtiles.end())
        return false;
    uint32_t duree = cours.Duree;
    // The end is cut first, while heure still holds the original start. For a course of 8 slots
    // from 0 with hours 2 to 5, the duration becomes 6 here.
    if (heure + duree - 1 > r.HeureFin)
        duree = r.HeureFin - heure + 1;
    if (heure < r.HeureDebut) {
        // Removes the slots before the printed hours: the duration of 6 becomes 4 and the start 2.
        // The overlap test above keeps this unsigned subtraction from going below zero when
        // HeureDebut is not after HeureFin.
        duree -= r.HeureDebut - heure;
        heure = r.HeureDebut;
    }
    APlace.Jour = jour;
    APlace.Heure = heure;
    APlace.Duree = duree;
    // The first week common to the course and the grid, which exists because the sets were found
    // to meet. A course of weeks 1, 3 and 5 in a grid of weeks 2 to 6 ranks at 3.
    APlace.RangChrono = (cours.DomaineCours & ADomaine).PremiereSemaine();
    APlace.RangAlpha = base.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->RangDuNumero(ARessource);
    return true;
}

// The slot and place come from the layout, while the duration and ranks come from the acceptance
// test. A true result tells the caller to stop, as one course is enough when the grid is only
// being tested for existence.
bool TCoursDansGrilleOV::AjouterCours(uint32_t ACours, TypeTrancheImp ATranche, uint32_t APlace,
                                      const TypePlaceAcceptee& AAcceptee)
{
    TypeCoursImp c;
    c.NumeroCours = ACours;
    c.Tranche = ATranche;
    c.Place = APlace;
    c.Duree = AAcceptee.Duree;
    c.Frequence = 0;
    c.RangChrono = AAcceptee.RangChrono;
    c.RangAlpha = AAcceptee.RangAlpha;
    TableCoursImp().CreerArticle(c);
    return FParcoursPourTestExistance;
}

// Gives the background and text colours of the current course according to the colour mode of the
// options.
void TCoursDansGrilleOV::GetCouleursCoursCourant(const TOptionsImprimableGrille& AOptions, TColor& ACouleurFond,
                                                 TColor& ACouleurTexte)
{
    constexpr TColor blanc = 0xFFFFFF;
    TBaseXiOV& base = Base();
    TypeCours cours;
    base.XiCours()->TryGet(NumeroCoursCourant(), cours);
    const auto* options = dynamic_cast<const TOptionsImprimableGrilleOV*>(&AOptions);
    // Options of the engine's plain type carry no colour mode, so they print black on white.
    const TypeCouleurCoursImp mode = options ? options->CouleurCours : TypeCouleurCoursImp::impCouleurSans;
    const TypeDomaine domaine = DomaineCoursCourant(AOptions);
    auto couleurMatiere = [&]() {
        TypeMatiere m;
        const uint32_t matiere = TRelationRessourceMatiere::NumeroMatiereOuMatierePerso(base,
            FEstEleve, RessourceDeLaGrille(), domaine, NumeroCoursCourant());
        return matiere != 0 && base.XiMatiere()->TryGet(matiere, m) ? TColor(m.CouleurMatiere) : blanc;
    };
    // A course without a type, or whose type is not found, gives 0, which is black.
    auto couleurTypologie = [&]() {
        TypeTypologieCours t;
        return cours.NumeroTypologie != 0 && base.XiTypologieCours()->TryGet(cours.NumeroTypologie, t)
                   ? TColor(t.Couleur)
                   : TColor(0);
    };
    auto couleurSite = [&]() {
        // The course's own site, else the first site of its rooms over the weeks.
        uint32_t numeroSite = cours.NumeroSite;
        TypeRessourcesDuCours ressourcesCours;
        // The course's resources are walked only when it has no site of its own, since its own
        // site takes precedence over its rooms' sites.
        if (numeroSite == 0)
            ressourcesCours = RessourcesDuCours(base, NumeroCoursCourant(), domaine & cours.DomaineCours);
        if (numeroSite == 0)
            for (const uint32_t salle : ressourcesCours[TypeGenreRessource::Salle]) {
                TypeRessource r;
                if (base.XiRessource()->TryGet(salle, r) && r.NumeroSite != 0) {
                    numeroSite = r.NumeroSite;
                    break;
                }
            }
        TypeSite s;
        // Without any site found the colour is the standard button face and not white.
        return numeroSite != 0 && base.XiSite()->TryGet(numeroSite, s) ? TColor(s.Couleur) : TColor(clBtnFace);
    };
    auto contraste = [](TColor AFond) { return TColor(CouleurTexteSurFond(int32_t(AFond))); };
    // The background modes choose the background first and derive a readable text colour from it,
    // so the two assignments must keep that order. The text modes keep a white background.
    switch (mode) {
    case TypeCouleurCoursImp::impCouleurFondMatiere: ACouleurFond = couleurMatiere(); ACouleurTexte = contraste(ACouleurFond); break;
    case TypeCouleurCoursImp::impCouleurTexteMatiere: ACouleurFond = blanc; ACouleurTexte = couleurMatiere(); break;
    case TypeCouleurCoursImp::impCouleurFondUni:
        ACouleurFond = AOptions.RenduGrille.CouleurCoursUni;
        ACouleurTexte = contraste(ACouleurFond);
        break;
    case TypeCouleurCoursImp::impCouleurFondTypologie: ACouleurFond = couleurTypologie(); ACouleurTexte = contraste(ACouleurFond); break;
    case TypeCouleurCoursImp::impCouleurTexteTypologie: ACouleurFond = blanc; ACouleurTexte = couleurTypologie(); break;
    case TypeCouleurCoursImp::impCouleurFondSite: ACouleurFond = couleurSite(); ACouleurTexte = contraste(ACouleurFond); break;
    case TypeCouleurCoursImp::impCouleurTexteSite: ACouleurFond = blanc; ACouleurTexte = couleurSite(); break;
    case TypeCouleurCoursImp::impCouleurSans: ACouleurFond = blanc; ACouleurTexte = 0; break;
    }
}

// Produces the text lines of the current cell in the order set by OrdreContenu. The weeks are
// narrowed first, then the resource lists are adjusted, and the loop only writes what is left. A
// course no longer in the base gives no line.
TypeInfosCours TCoursDansGrilleOV::GenererContenu(const TOptionsImprimableGrille& AOptions)
{
    TBaseXiOV& base = Base();
    const uint32_t numeroCours = NumeroCoursCourant();
    TypeInfosCours infos;
    TypeCours cours;
    if (!base.XiCours()->TryGet(numeroCours, cours))
        return infos;
    const auto* options = dynamic_cast<const TOptionsImprimableGrilleOV*>(&AOptions);
    const TypeOptionsFiltreCours filtre = options ? options->FiltreCours : AOptions.FiltreCours;
    const uint32_t grille = RessourceDeLaGrille();
    bool existe = false;
    const TypeGenreRessource genreGrille = GenreDe(base, grille, existe);
    // The resource whose weeks in the course limit what is written: normally the grid's own.
    uint32_t reference = grille;
    TypeDomaine domaine = DomaineCoursCourant(AOptions);
    if (FEstEleve) {
        // A student's grid is identified by a student and not by a resource of the course, so the
        // course's own weeks are used.
        domaine = domaine & cours.DomaineCours;
    } else {
        bool existeReference = existe;
        TypeGenreRessource genreReference = genreGrille;
        if ((ContientImp(filtre, impRegrouperRessourcesMemeClasse) || ContientImp(filtre, impFusionCoursPartie)) &&
            existe && EstPartie(genreGrille)) {
            // When the parts of a class are grouped or merged, a cell can stand for several of
            // them; the weeks are then those of the class instead of the single part.
            reference = TRelationRessources::NumeroClasseDeRessource(base, grille);
            genreReference = GenreDe(base, reference, existeReference);
        }
        const bool premier = genreReference == TypeGenreRessource::Groupe || EstPartie(genreReference);
        domaine = domaine & DomaineRessourceDansCours(base, reference, numeroCours, true, premier,
                                                      premier || genreReference == TypeGenreRessource::Classe);
    }

    const TRenduCoursOV& rendu = RenduCoursGrille(AOptions);
    // Read over the narrowed weeks, so a room or teacher present only in other weeks is not
    // written.
    TypeRessourcesDuCours ressources = RessourcesDuCours(base, numeroCours, domaine);
    using G = TypeGenreRessource;
    if (!FEstEleve && existe && genreGrille == G::Groupe) {
        ressources[G::Groupe].clear();
        // Read again because the group list has just been emptied so that a group's grid names no
        // group. This second reading tells whether the course has groups, in which case their
        // classes and parts stay hidden.
        TypeRessourcesDuCours toutes = RessourcesDuCours(base, numeroCours, domaine);
        if (!toutes[G::Groupe].empty()) {
            ressources[G::Classe].clear();
            ressources[G::TD].clear();
            ressources[G::Option].clear();
        }
    }
    const bool grillePartie = existe && (genreGrille == G::Classe || EstPartie(genreGrille));
    // Must come before the next test: emptying the groups when they are not displayed leaves the
    // classes and parts to be written in their place.
    if (!rendu.Regroupement.Actif || (grillePartie && !rendu.Regroupement.Actif))
        ressources[G::Groupe].clear();
    // A group that is still listed stands for its classes and parts, which would otherwise be
    // written beside it.
    if (!ressources[G::Groupe].empty()) {
        ressources[G::Classe].clear();
        ressources[G::TD].clear();
        ressources[G::Option].clear();
    }
    // Works on a copy, so removing the grid's own resource does not change the lists used by the
    // other contents.
    auto sans = [&](std::vector<uint32_t> AListe, bool AOter) {
        if (AOter)
            std::erase(AListe, grille);
        return AListe;
    };

    const TypeParametresAffichage parametres;
    // No line has been written yet. Starting from 8 makes the first line open its kind whatever
    // its code, since 8 opens one each time and the other codes differ from it.
    int32_t code = 8;
    for (int i = 0; i < rendu.OrdreContenu.NombreElements(); ++i) {
        const auto contenu = TypeContenu(rendu.OrdreContenu.GetElement(i));
        switch (contenu) {
        case TypeContenu::impContenuMatiere:
            if (rendu.Matiere.Actif) {
                const uint32_t matiere =
                    TRelationRessourceMatiere::NumeroMatiereOuMatierePerso(base, FEstEleve, grille, domaine,
                                                                           numeroCours);
                AjouterInfoCours(infos, code, 8, TImpChoixRendu::StrMatiereSelonRendu(base, matiere, rendu.RenduMatiere),
                                 rendu.Matiere.Style);
            }
            break;
        case TypeContenu::impContenuEnseignant:
            if (rendu.Enseignant.Actif)
                for (const uint32_t n : sans(ressources[G::Professeur], !FEstEleve && genreGrille == G::Professeur))
                    AjouterInfoCours(infos, code, 1, TImpChoixRendu::StrEnseignantSelonRendu(base, n, rendu.RenduProf),
                                     rendu.Enseignant.Style);
            break;
        case TypeContenu::impContenuRegroupement:
            // There is no test of the display option here: the list was already emptied above when
            // groups are not displayed.
            for (const uint32_t n : ressources[G::Groupe])
                AjouterInfoCours(infos, code, 2, TImpChoixRendu::StrRegroupementSelonRendu(base, n, rendu.RenduGroupe),
                                 rendu.Regroupement.Style);
            break;
        case TypeContenu::impContenuDiplome:
            if (!rendu.Diplome.Actif)
                break;
            if (!FEstEleve && existe && EstPartie(genreGrille)) {
                const uint32_t classe = TRelationRessources::NumeroClasseDeRessource(base, grille);
                TypeRessource r;
                // A part's grid names its class only if the class itself is attached to the
                // course; a course given to the part alone gets no class line.
                if (classe != 0 && NumeroRelationCoursEtRessource(base, numeroCours, classe) != 0 &&
                    base.XiRessource()->TryGet(classe, r))
                    AjouterInfoCours(infos, code, 3, r.Nom, rendu.Diplome.Style);
            } else {
                for (const uint32_t n : ressources[G::Classe])
                    AjouterInfoCours(infos, code, 3,
                                     TImpChoixRendu::StrDiplomeTDOptionSelonRenduEtParams(base, n, rendu, parametres),
                                     rendu.Diplome.Style);
            }
            break;
        case TypeContenu::impContenuTD:
            if (rendu.TD.Actif)
                for (const uint32_t n : sans(ressources[G::TD], !FEstEleve))
                    AjouterInfoCours(infos, code, 4,
                                     TImpChoixRendu::StrDiplomeTDOptionSelonRenduEtParams(base, n, rendu, parametres),
                                     rendu.TD.Style);
            break;
        case TypeContenu::impContenuOption:
            if (rendu.Option.Actif)
                for (const uint32_t n : sans(ressources[G::Option], !FEstEleve))
                    AjouterInfoCours(infos, code, 5,
                                     TImpChoixRendu::StrDiplomeTDOptionSelonRenduEtParams(base, n, rendu, parametres),
                                     rendu.Option.Style);
            break;
        case TypeContenu::impContenuSalle:
            if (rendu.Salle.Actif)
                for (const uint32_t n : sans(ressources[G::Salle], true))
                    AjouterInfoCours(infos, code, 6, TImpChoixRendu::StrSalleSelonRendu(base, n, rendu.RenduSalle),
                                     rendu.Salle.Style);
            break;
        case TypeContenu::impContenuDateSeance:
            if (rendu.DateSeance.Actif && placesParJour(base) != 0) {
                // The dates of each run of weeks on the course's week-day.
                const TypeJourOV jour = JourOVDuJourGrille(base, int32_t(cours.Place / placesParJour(base)));
                const TDateTime premiere = base.ParametresTemps()->PremiereDate();
                // Days from the week-day of the school year's first date to that of the course;
                // adding 7 keeps the value from 0 to 6. A first date on Monday gives 1 for a
                // Tuesday course; one on Wednesday gives 5 for a Monday course.
                const int32_t decalage = (int32_t(jour) - int32_t(TJourOV::JourOVDuJourDeDate(premiere)) + 7) % 7;
                // Each run gets its own line, so a fortnightly course in weeks 1 and 3 writes two.
                // The same offset is given for both ends, so a run starts and ends on the course's
                // day.
                for (const TypeDomaine& run : IntervallesDe(domaine))
                    AjouterInfoCours(infos, code, 0,
                                     TMethodesDomaineOV::ToStrDatesOV(run, decalage, decalage, premiere,
                                                                      QStringLiteral("duau dd mmm"), QString()),
                                     rendu.DateSeance.Style);
            }
            break;
        case TypeContenu::impContenuSite:
            if (rendu.Site.Actif) {
                // A room's grid names the course's own site only when it is not the room's; any
                // other grid the course's site, else the sites of its rooms.
                std::vector<uint32_t> sites;
                if (existe && genreGrille == G::Salle) {
                    TypeRessource salle;
                    base.XiRessource()->TryGet(grille, salle);
                    if (cours.NumeroSite != 0 && cours.NumeroSite != salle.NumeroSite)
                        sites.push_back(cours.NumeroSite);
                } else if (cours.NumeroSite != 0) {
                    sites.push_back(cours.NumeroSite);
                } else {
                    for (const uint32_t n : ressources[G::Salle]) {
                        TypeRessource salle;
                        // Rooms without a site are skipped, and a site shared by several rooms is
                        // written once.
                        if (base.XiRessource()->TryGet(n, salle) && salle.NumeroSite != 0 &&
                            std::find(sites.begin(), sites.end(), salle.NumeroSite) == sites.end())
                            sites.push_back(salle.NumeroSite);
                    }
                }
                for (const uint32_t n : sites) {
                    TypeSite site;
                    if (base.XiSite()->TryGet(n, site))
                        AjouterInfoCours(infos, code, 7, QString(site.Nom), rendu.Site.Style);
                }
            }
            break;
        case TypeContenu::impContenuTypologie:
            if (rendu.Typologie.Actif) {
                TypeTypologieCours t;
                if (cours.NumeroTypologie != 0 && base.XiTypologieCours()->TryGet(cours.NumeroTypologie, t))
                    AjouterInfoCours(infos, code, 8, t.Nom, rendu.Typologie.Style);
            }
            break;
        case TypeContenu::impContenuMemo:
            if (rendu.Memo.Actif) {
                TypeMemoCours memo;
                if (cours.NumeroMemo != 0 && base.XiMemoCOurs()->TryGet(cours.NumeroMemo, memo)) {
                    QString texte = memo.Texte;
                    // The pair is replaced before the single characters, so a line break gives one
                    // space and not two. The breaks must go because a memo is added as a single
                    // line.
                    texte.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
                    texte.replace(QLatin1Char('\r'), QLatin1Char(' '));
                    texte.replace(QLatin1Char('\n'), QLatin1Char(' '));
                    AjouterInfoCours(infos, code, 8, texte, rendu.Memo.Style);
                }
            }
            break;
        case TypeContenu::impContenuEffectif:
            if (rendu.Effectif.Actif) {
                // The entered head-count, else the computed one, else "-" (nothing written).
                QString effectif;
                {
                    // The head-count is computed from the cursor's current course, so the cursor
                    // is moved there under a guard limited to this block.
                    const TGardeCurseur garde(base.XiCours()->_Courant());
                    if (base.XiCours()->_Courant()->Acceder(numeroCours))
                        effectif = TCours::TexteEffectifCoursCourant(base, domaine).trimmed();
                }
                if (!effectif.isEmpty() && effectif != QStringLiteral("-")) {
                    // The count arrives as text, so the singular is chosen by comparing with "1";
                    // "12" takes the plural form.
                    const QString texte = effectif == QStringLiteral("1")
                                              ? LoadResString(GrillesImp_RS_UnEtudiant)
                                              : LoadResString(GrillesImp_RS_NEtudiants).arg(effectif);
                    AjouterInfoCours(infos, code, 8, texte, rendu.Effectif.Style);
                }
            }
            break;
        default: break;
        }
    }
    return infos;
}

// Returns 0 when there is nothing to write: inserts turned off, or a cell that does not stand for
// exactly one week, where no single number would fit.
uint32_t TCoursDansGrilleOV::NumeroSeanceCoursCourant(const TOptionsImprimableGrille& AOptions)
{
    const TRenduCoursOV& rendu = RenduCoursGrille(AOptions);
    const TypeDomaine domaine = DomaineCoursCourant(AOptions);
    if (!rendu.InsertSessions || domaine.NombreSemaines() != 1)
        return 0;
    TDateTime debut, fin;
    uint32_t numero = 0;
    // The index is asked for only after the tests above, so a job that prints no number never
    // builds it. The two dates are required by the call but not used.
    FContexte.IndexSeances().GetDatesEtNbrSeances(NumeroCoursCourant(), domaine.PremiereSemaine(), debut, fin, numero);
    return numero;
}

// Draws the lesson number in the bottom right corner of the cell, and leaves the canvas and the
// insert sizes untouched when the number is 0.
void TCoursDansGrilleOV::EcrireInsertSpecifiqueCoursCourant(TCanevasImp& ACanvas, const TRect& ARect,
                                                            const TOptionsImprimableGrille& AOptionsGrille,
                                                            TypeTaillesInsertsImp& ATaillesInserts)
{
    const uint32_t numero = NumeroSeanceCoursCourant(AOptionsGrille);
    if (numero == 0)
        return;
    constexpr TColor texte = 0x990000;
    constexpr TColor fond = 0x3399FF;
    EcrireInsert(ACanvas, ARect, QString::number(numero), TypePositionInsert::impBasDroite,
                 TypeFormeInsert::impTriangleRectangle, fond, texte, fsBold, int32_t(DureeCoursCourant()),
                 AOptionsGrille, ATaillesInserts);
}

} // namespace orv
