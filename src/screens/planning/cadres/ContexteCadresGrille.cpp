#include "screens/planning/cadres/ContexteCadresGrille.h"

#include "screens/planning/cadres/FrameGrille.h"
#include "screens/planning/config/FicheConfigurationPlanning.h"
#include "screens/planning/config/ParametresAffichagePlanning.h"
#include "screens/planning/grille/ActionneurGrilleCours.h"
#include "screens/planning/grille/FournisseurPopupGrilleCours.h"
#include "screens/planning/grille/SectionInfosAfficheesPlanning.h"
#include "screens/planning/grille/SourceBlocsCoursBase.h"
#include "screens/planning/grille/SupTraitementGrille.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "screens/planning/monde/MondeGrilleProgramme.h"

#include "controls/skin/IGestionSkin.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "display/moteur/RafraichirAffichage.h"
#include "operations/contextecours/ContexteOperationsCoursProgramme.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/ecrans/Login.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <vector>

namespace orv {

namespace {

class TContexteCadresGrilleProgramme final : public IContexteCadresGrille
{
public:
    // The course grid controller over the program's world; none (read only) without an open
    // base and its course sheet.
    void InstallerActionneur(TInfoGrille& AModele) override
    {
        if (TMondeGrilleProgramme* monde = MondeProgramme())
            (void)orv::InstallerActionneur<TActionneurGrilleCours>(AModele, TypeModeSelection::cSelecCours, *monde,
                                                                   *monde);
    }
    // The course grid menus, answered by the frame that holds the view, and the block source over
    // the open base with the user's block lines and display choices.
    void PreparerVue(TSXGrilleCours& AVue) override
    {
        for (QWidget* w = AVue.parentWidget(); w != nullptr; w = w->parentWidget())
            if (auto* frame = dynamic_cast<TFrameGrille*>(w)) {
                AVue.SetFournisseurPopup(CreerPartage<TFournisseurPopupGrilleCours>(frame));
                break;
            }
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (base == nullptr || parametres == nullptr)
            return;
        TParametresAffichagePlanningUtilisateur affichage(*parametres);
        TypeReglagesSourceBlocs reglages;
        reglages.NumeroOrdreSeance = affichage.AfficherNumeroOrdreSessionCours();
        reglages.GenreCouleur = affichage.GenreAffichageCouleurCours();
        reglages.DomaineAffichage = parametres->DomaineAffichage();
        reglages.CreationParDemande = [this](const std::vector<TypeRessourceEx>& ARessources) {
            TMondeGrilleProgramme* monde = MondeProgramme();
            return monde != nullptr && CreationParDemandeReservation(*monde, ARessources);
        };
        AVue.SetSourceBlocs(std::make_shared<TSourceBlocsCoursBase>(*base, InfosAffichees(), std::move(reglages)));
    }
    IMondeTraitementGrille* Monde() override { return MondeProgramme(); }
    // The dialog over the connected user's settings and the block-lines table of the open base;
    // nothing to configure without them.
    bool OuvrirConfiguration(const TypeParametrageFicheConfigurationGrille& AParametrage) override
    {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        TXiInfoAfficheePlanning* infos = InfosAffichees();
        if (parametres == nullptr || infos == nullptr)
            return false;
        TParametresAffichagePlanningUtilisateur affichage(*parametres);
        return TFicheConfigurationPlanning::Configurer(affichage, *infos, AParametrage);
    }
    bool ModificationAutorisee() override { return orv::ModificationAutorisee(); }
    void RafraichirAffichageCourant() override { orv::RafraichirAffichageCourant(false, true); }
    QImage ImageSkin(const QString& ANom) override
    {
        if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
            if (const QImage* image = skin->GetImageSkinnee(ANom, 0))
                return *image;
        return {};
    }
    TJeuxCouleurs JeuCouleurs() override
    {
        if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
            return skin->GetJeuxCouleursSkinData(0);
        return {};
    }

private:
    // The user's table of block information lines of the open base; none.
    static TXiInfoAfficheePlanning* InfosAffichees()
    {
        auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(DonnerNetBaseCourante());
        return net != nullptr ? InfosAfficheesPlanning(*net) : nullptr;
    }

    // The world over the open base and the course sheet of the moment; a new one when either
    // changed (each base read makes new sheets). The worlds made before stay: the controllers
    // of grids still shown hold them.
    TMondeGrilleProgramme* MondeProgramme()
    {
        TContexteOperationsCoursProgramme* operations = ContexteOperationsCoursProgramme();
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (operations == nullptr || base == nullptr || parametres == nullptr || operations->FicheCours() == nullptr)
            return nullptr;
        const TContexteOperationsCours contexte = operations->Contexte();
        if (!FMondes.empty() && &FMondes.back()->Base() == base && &FMondes.back()->Fiche() == contexte.Fiche
            && FParametres == parametres)
            return FMondes.back().get();
        FParametres = parametres;
        auto* net = dynamic_cast<TNetBase*>(DonnerNetBaseCourante());
        FMondes.push_back(std::make_unique<TMondeGrilleProgramme>(*base, contexte, *parametres,
                                                                  net != nullptr ? net->SessionDeTravail() : nullptr));
        return FMondes.back().get();
    }

    std::vector<std::unique_ptr<TMondeGrilleProgramme>> FMondes;
    TParametresUtilisateur* FParametres = nullptr;
};

} // namespace

IContexteCadresGrille& ContexteCadresGrilleProgramme()
{
    static TContexteCadresGrilleProgramme contexte;
    return contexte;
}

} // namespace orv
