/*
 * Shows the timetable grids beside a list and keeps them in step with what is selected there. A
 * refresh turns the current list's selection into at most one resource, hands it to the grids with
 * the course sheet's courses and the displayed weeks, then brings the sheet up to date. For the
 * course list, the sheet itself may propose the resource. The number of grids and their extra
 * resources are taken from the user's parameters at construction and written back at destruction.
 * The world passed in is held by reference and must outlive the display.
 */
#include "screens/planning/emploidutemps/FicheAffichageGrilleOZM.h"

#include "screens/planning/emploidutemps/FrameEnsembleGrilleSelecteur.h"
#include "screens/planning/emploidutemps/FrameGrilleOZM.h"
#include "screens/planning/cadres/MenusEnsembleGrille.h"
#include "screens/planning/emploidutemps/MondeEmploiDuTemps.h"

#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "domain/ressources/Ressource.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <utility>

namespace orv {

namespace {

// A resource of the base as its extended reference; the empty resource when it does not exist.
TypeRessourceEx RessourceExDeNumero(TBaseXiOV& ABase, uint32_t ANumero)
{
    // 0 is what a list holds when nothing is selected. Existence is checked as well, because a
    // remembered number may belong to a resource deleted since.
    if (ANumero == 0 || !ABase.XiRessource()->Existe(ANumero))
        return RessourceVide();
    return ABase.XiRessource()->GetRessourceEx(ANumero);
}

} // namespace

std::vector<TypeRessourceEx> ListeDeRessource(const TypeRessourceEx& ARessource)
{
    // An invalid resource becomes an empty list rather than a list with an invalid entry, so the
    // grids receive no resource at all.
    if (ARessource.EstInvalide())
        return {};
    return {ARessource};
}

// Supplies the default kind of grid frame and leaves the rest to the other constructor. The
// factory gives up ownership of the frame it creates, and the cast makes it return the base type
// that the set of grids works with.
TFicheAffichageGrilleOZM::TFicheAffichageGrilleOZM(QWidget* AProprietaire, IMondeEmploiDuTemps& AMonde)
    : TFicheAffichageGrilleOZM(AProprietaire, AMonde, [](TFrameEnsembleGrilleSelecteur* AEnsemble, TypeGenreElementGrille AGenre) {
          return static_cast<TFrameGrille*>(FairePossede<TFrameGrilleOZMRessource>(AEnsemble, AGenre).release());
      })
{
}

// The panel comes first because it is the parent of the set of grids, and the set comes before the
// menus, which refer to it.
TFicheAffichageGrilleOZM::TFicheAffichageGrilleOZM(QWidget* AProprietaire, IMondeEmploiDuTemps& AMonde,
                                                   TClasseFrame AClasseFrame)
    : TCadreLargeurParClasse(AProprietaire, KLargeursStandard, false), FMonde(AMonde)
{
    FPanelGrille = FairePossede<QWidget>(this).release(); // owned by the display
    FPanelGrille->setObjectName(QStringLiteral("PanelGrille"));
    FPanelGrille->setGeometry(rect());
    TParametresUtilisateur& parametres = FMonde.Parametres();
    auto commune = FairePossede<TInfoCommuneGrilleCoursEmploiJour>(&FMonde.Base(), FMonde.AbonnesGrilles(),
                                                                   FMonde.PreferencesGrille());
    FEnsembleFrameGrille = FairePossede<TFrameEnsembleGrilleSelecteur>(
                               FPanelGrille, GenreElementGrilleDuGenreListe(GenreListeCourante()), std::move(AClasseFrame),
                               &parametres, &FMonde.Base(), std::move(commune), FMonde.Cadres())
                               .release(); // owned by the panel
    // Restores what the destructor saved from the previous display, so the user finds the same
    // extra resources and number of grids.
    FEnsembleFrameGrille->SetListeRessourceSupplementaireParDefaut(RessourcesGrillesDeNombres(parametres.ListeRessourceGrilleOZM));
    FEnsembleFrameGrille->SetNombreGrille(parametres.NombreGrilleOZM);
    FMenus = FairePossede<TMenusEnsembleGrille>(*FEnsembleFrameGrille);
    // The world receives a bare pointer, so FMenus has to stay alive until RetirerEnsembleFrame is
    // called in the destructor.
    FMonde.SetEnsembleFrame(FMenus.get());
}

TFicheAffichageGrilleOZM::~TFicheAffichageGrilleOZM()
{
    // There may be no course sheet, hence the test.
    if (TypeFicheCours* fiche = FMonde.FicheCours())
        fiche->BasculeListeCoursContenuCours();
    TParametresUtilisateur& parametres = FMonde.Parametres();
    // Read from the grids while they still exist; they are destroyed further down.
    parametres.NombreGrilleOZM = FEnsembleFrameGrille->NombreGrille();
    parametres.ListeRessourceGrilleOZM = RessourcesGrillesEnNombres(FEnsembleFrameGrille->ListeRessourceSupplementaireParDefaut());
    // Withdrawn before the menus and grids go, so the world does not keep a pointer to a deleted
    // object.
    FMonde.RetirerEnsembleFrame(FMenus.get());
    FMonde.MasquerFicheCours();
    // The grids go while the world they were handed lives.
    Possede<TFrameEnsembleGrilleSelecteur>(std::exchange(FEnsembleFrameGrille, nullptr)).reset();
    FMenus.reset();
}

std::vector<TypeRessourceEx> TFicheAffichageGrilleOZM::GetRessources() const
{
    return FEnsembleFrameGrille->GetRessourceParGrille();
}

std::vector<uint32_t> TFicheAffichageGrilleOZM::CoursDeLaFiche() const
{
    // Without a sheet the result is an empty list, which callers pass on as no course.
    TypeFicheCours* fiche = FMonde.FicheCours();
    return fiche ? std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()) : std::vector<uint32_t>{};
}

void TFicheAffichageGrilleOZM::SelectionnerCoursDeLaFiche()
{
    FEnsembleFrameGrille->SetCoursSelectionne(CoursDeLaFiche());
}

// Finds the resource designated by the current list. True means that the list kind is handled
// here, even if ARessource stays empty because nothing is selected; false means that the grids'
// resources must be left alone.
bool TFicheAffichageGrilleOZM::RessourceDeLaListeCourante(TypeRessourceEx& ARessource, bool& ADepuisListeCours)
{
    // Both outputs are set before anything else, so they are defined on every return.
    ARessource = RessourceVide();
    ADepuisListeCours = false;
    TBaseXiOV& base = FMonde.Base();
    const TypeGenreListe genre = GenreListeCourante();
    switch (genre) {
    case TypeGenreListe::GL_Professeur:
    case TypeGenreListe::GL_Classe:
    case TypeGenreListe::GL_Eleve:
    case TypeGenreListe::GL_Groupe:
    case TypeGenreListe::GL_Salle: {
        std::vector<uint32_t> etudiants;
        // A pupil list goes through the selected pupils in all cases. A class or group list does
        // so only when a selection of students is active and not empty; otherwise the class or
        // group itself is shown. Teachers and rooms take the second path.
        const bool parEtudiants = genre == TypeGenreListe::GL_Eleve
                                  || ((genre == TypeGenreListe::GL_Classe || genre == TypeGenreListe::GL_Groupe)
                                      && FMonde.SelectionEtudiantsActive(etudiants) && !etudiants.empty());
        if (parEtudiants) {
            // 0 means that no pupil is selected, and the resource stays empty.
            const uint32_t eleve = FMonde.NumeroPremierEleveSelectionne();
            if (eleve != 0)
                ARessource = CreerRessourceEx(TypeGenreRessourceEx::EleveEx, eleve);
        } else
            ARessource = RessourceExDeNumero(base, SelectionsDesListes()[size_t(genre)].NoElementSelectionne);
        return true;
    }
    case TypeGenreListe::GL_Cours: {
        ADepuisListeCours = true;
        const TParametresUtilisateur& p = FMonde.Parametres();
        // Called before the preferred kind and its remembered selection are read below, so those
        // reads come after the synchronisation.
        FMonde.SynchroniserRessourcesCourantesAvecFiche(p.AfficherPartieSeuleSurGrille(), p.AfficherClasseSeuleSurGrille(),
                                                        p.AfficherGroupeSeuleSurGrille());
        const TypeGenreRessource prefere = FMonde.GenreRessourcePreferentielGrilleCours();
        // A remembered article that no longer exists is passed over for the sheet's proposal.
        uint32_t numero = SelectionsDesListes()[size_t(GenreListeDuGenreRessource(prefere))].NoElementSelectionne;
        // With neither a usable remembered number nor a sheet, the number ends at 0 and the
        // resource is empty.
        if (numero == 0 || !base.XiRessource()->Existe(numero)) {
            TypeFicheCours* fiche = FMonde.FicheCours();
            numero = fiche ? fiche->GetRessourcePourAfficherOZMSelonFiche(prefere) : 0;
        }
        ARessource = RessourceExDeNumero(base, numero);
        // The sheet may propose a resource of another kind than the one preferred, so the
        // preference is set from the resource actually found. An empty result leaves it unchanged.
        if (!ARessource.EstInvalide())
            FMonde.SetGenreRessourcePreferentielGrilleCours(base.XiRessource()->GenreRessourceNumero(numero));
        return true;
    }
    default:
        return false;
    }
}

void TFicheAffichageGrilleOZM::ActualiserCadre(bool)
{
    {
        // Lives until the end of the inner block, so the grid changes and the course selection are
        // made under one inhibition.
        const TInhibitionNotificationsGrilles inhibition(*FEnsembleFrameGrille);
        TypeRessourceEx ressource;
        bool depuisListeCours = false;
        if (RessourceDeLaListeCourante(ressource, depuisListeCours)) {
            // Copied once, so the grids and the sheet work on the same weeks.
            const TypeDomaine semaines = FMonde.Parametres().DomaineAffichage();
            FEnsembleFrameGrille->ActualiserRessourcesEtDomaine(ListeDeRessource(ressource), CoursDeLaFiche(), semaines);
            TypeFicheCours* fiche = FMonde.FicheCours();
            // When the resource comes from the course list, the sheet's own list is left as it is,
            // since the sheet may be what proposed the resource.
            if (!depuisListeCours && fiche)
                fiche->BasculeListeCoursPresentDesRessourcesSurLaPeriode(
                    -1, FEnsembleFrameGrille->GetRessourcesAssociees(semaines), semaines);
        }
        // Done after the grids have their resources, and also for list kinds that are not handled
        // above.
        SelectionnerCoursDeLaFiche();
    }
    // Placed after the block, once the inhibition has ended.
    FMonde.AfficherFicheCours();
}

void TFicheAffichageGrilleOZM::Disposer()
{
    // The panel is resized first because the set of grids takes its size from it. The null test
    // covers a layout that happens after the destructor has detached the set.
    FPanelGrille->setGeometry(rect());
    if (FEnsembleFrameGrille)
        FEnsembleFrameGrille->setGeometry(FPanelGrille->rect());
}

} // namespace orv
