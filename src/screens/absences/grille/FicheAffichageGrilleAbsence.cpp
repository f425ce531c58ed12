#include "screens/absences/grille/FicheAffichageGrilleAbsence.h"

#include "screens/absences/grille/FrameGrilleAbsence.h"
#include "screens/absences/grille/InfoColonneOVListeGrilleAbsenceEleve.h"
#include "screens/absences/grille/MoisAbsences.h"
#include "screens/absences/grille/MondeGrilleAbsence.h"
#include "screens/absences/MondeListeAbsenceEleve.h"
#include "screens/listes/etudiants/AffichageListeGrilleAbsenceEleve.h"
#include "screens/planning/cadres/FrameEnsembleGrille.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXSkinSplitter.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/absences/InfoCommuneGrilleCoursEmploiDate.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"

#include <QResizeEvent>

#include <algorithm>

namespace orv {

using CG = TypeColonneGrilleAbsenceEleve;

TFicheAffichageGrilleAbsence::TFicheAffichageGrilleAbsence(QWidget* AProprietaire, IMondeGrilleAbsence& AMonde,
                                                           const TReglagesAffichageGrilleAbsence& AReglages)
    : TImplFrameAffichageClientGraphique(AProprietaire), FMonde(AMonde), FReglages(AReglages),
      FService(FMonde.ServiceAbsences())
{
    setObjectName(QString::fromLatin1(NomClasse));
    FSplitter = std::make_unique<TSXSkinSplitter>(Qt::Vertical, this).release(); // owned by the frame
    FSplitter->setHandleWidth(FReglages.HauteurSeparateur);
    FSplitter->setChildrenCollapsible(false);
    FPanelGrille = std::make_unique<QWidget>(FSplitter).release(); // owned by the splitter
    FPanelGrille->setObjectName(QStringLiteral("PanelGrille"));
    FPanelListe = std::make_unique<QWidget>(FSplitter).release(); // owned by the splitter
    FPanelListe->setObjectName(QStringLiteral("PanelListe"));
    FSplitter->addWidget(FPanelGrille);
    FSplitter->addWidget(FPanelListe);
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setStretchFactor(1, 0);

    auto commune = std::make_unique<TInfoCommuneGrilleCoursEmploiDate>(&FMonde.Base(), TypeAbonnes{}, nullptr);
    FCommune = commune.get();
    FEnsembleFrameGrille = std::make_unique<TFrameEnsembleGrille>(FPanelGrille, std::move(commune), &FMonde.Base(),
                                                                  &FMonde.Parametres(), FMonde.Cadres())
                               .release(); // owned by the panel
    FEnsembleFrameGrille->setGeometry(FPanelGrille->rect());
    // Owned by the set, which it joins when made.
    FFrameGrille = std::make_unique<TFrameGrilleAbsence>(FEnsembleFrameGrille, TypeGenreElementGrille::geg_Eleve,
                                                         FService.get(), FMonde.Absences().Consultation())
                       .release();
    FFrameGrille->SurRefus = [this](const QString& ARefus) { FMonde.DireRefus(ARefus); };
    FFrameGrille->OnActiverOnglet.push_back([this](int32_t AOnglet) { ActiverMois(AOnglet); });
    FCommune->SurCommitIndispo().Add(TCallbackCommitIndispo::De<&TFicheAffichageGrilleAbsence::SurCommitIndispo>(this));

    FListe = std::make_unique<TSXSkinListe>(FPanelListe).release(); // owned by the panel
    FListe->setObjectName(QStringLiteral("ListeGrilleAbsenceEleve"));
    TOzMStringList* grille = FListe->Liste();
    grille->SetOzMOptions(AvecMultiSelec | AvecModification);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    FListe->SetFixedRows(1);
    FListe->SetDefaultRowHeight(FReglages.HauteurLigne);
    FListe->SetNombreTris(1);
    FListe->SurRequeteModification = [this](TSXSkinListe*, const TListCoord&) {
        return !FMonde.Absences().Consultation();
    };
    FListe->SurSelection = [this](TSXSkinListe*) {
        std::vector<uint32_t> lignes;
        for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i)
            lignes.push_back(FListe->LigneSelectionnee(i));
        if (FTableAffichage)
            FTableAffichage->SetSelection(lignes);
    };
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        return FTableAffichage ? FTableAffichage->GetHint(ANomCol, ALigne - FListe->Liste()->FixedRows() + 1) : QString();
    };
    FListe->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FPanelListe->setFixedHeight(FReglages.HauteurListe);
    FPanelListe->hide();
    Disposer();
}

TFicheAffichageGrilleAbsence::~TFicheAffichageGrilleAbsence()
{
    FCommune->SurCommitIndispo().Remove(
        TCallbackCommitIndispo::De<&TFicheAffichageGrilleAbsence::SurCommitIndispo>(this));
    // The columns read the table: they go first.
    std::unique_ptr<TSXSkinListe> liste(std::exchange(FListe, nullptr));
    liste.reset();
}

void TFicheAffichageGrilleAbsence::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageGrilleAbsence>(ARegistre, NomClasse, AMonde);
}

void TFicheAffichageGrilleAbsence::CreerColonnes()
{
    IMondeListeAbsenceEleve& absences = FMonde.Absences();
    (void)FListe->SupprimerColonnes(true);
    const size_t classe =
        std::min<size_t>(size_t(std::max(0, absences.ClasseResolution())), NombreGenresResolution - 1);
    const auto ajouter = [&](CG AGenre, const QString& AHint, bool AEditable) {
        const int32_t largeur = int32_t(TColonnesGrilleAbsenceEleve::Tailles[size_t(AGenre)][classe]);
        auto colonne = std::make_unique<TInfoColonneOVListeGrilleAbsenceEleve>(*FTableAffichage, *FListe, absences, AGenre,
                                                                               largeur, AHint, AEditable);
        if (AGenre == CG::ColGrilleAbsenceEleveJustif)
            colonne->OnEdition.push_back([this] { FEnsembleFrameGrille->Actualiser(); });
        FListe->AjouterColonne(std::move(colonne));
    };
    if (FEleves.size() > 1)
        ajouter(CG::ColGrilleAbsenceEleveEtudiant, QString(), false);
    ajouter(CG::ColGrilleAbsenceEleveDateHeur, QString(), false);
    ajouter(CG::ColGrilleAbsenceEleveHCours, Txt_(u"EcrSaisieAbsencesMoisHintHCours"), false);
    if (absences.AvecCoursPresenceObligatoire())
        ajouter(CG::ColGrilleAbsenceEleveHOblig, Txt_(u"EcrSaisieAbsencesMoisHintHOblig"), false);
    const bool consultation = absences.Consultation();
    ajouter(CG::ColGrilleAbsenceEleveCourrier, QString(),
            !consultation && absences.Droit(TypeDroitAbsences::ImpressionsOuMails));
    ajouter(CG::ColGrilleAbsenceEleveSms, QString(), !consultation && absences.Droit(TypeDroitAbsences::EmissionSMS));
    ajouter(CG::ColGrilleAbsenceEleveJustif, QString(), !consultation);
    FListe->DefinirColonneTri(1, TColonneGrilleAbsenceEleveHelper::NomColonne(CG::ColGrilleAbsenceEleveDateHeur));
}

void TFicheAffichageGrilleAbsence::ActiverMois(int32_t AOnglet)
{
    FPanelListe->hide();
    if (AOnglet < 0)
        return;
    TBaseXiOV& base = FMonde.Base();
    const TBornesMois bornes = BornesMois(base.ParametresTemps()->PremiereDate(), AOnglet);
    FDebut = base.FactoryTypeSemaineEtPlace()->GetSemaineEtPlace(bornes.Debut);
    FFin = base.FactoryTypeSemaineEtPlace()->GetSemaineEtPlace(bornes.Fin);
    // The last place before the end date.
    FFin.Reculer(1);
    if (!FTableAffichage) {
        TEnsembleColonnesLignes visibles;
        for (int32_t c = 1; c < TColonnesGrilleAbsenceEleve::Nombre; ++c)
            visibles.Inclure(c);
        FTableAffichage = std::make_unique<TAffichageListeGrilleAbsenceEleve>(FMonde.Absences().Lignes(),
                                                                              CG::ColGrilleAbsenceEleveDateHeur, visibles);
    }
    FTableAffichage->Initialiser(FEleves, FDebut.Semaine, FDebut.Place, FFin.Semaine, FFin.Place);
    CreerColonnes();
    FListe->DeselectionnerLignes();
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 1);
    FPanelListe->setVisible(!FEleves.empty());
    FMonde.OngletMoisCourant() = AOnglet;
    Disposer();
}

void TFicheAffichageGrilleAbsence::SurCommitIndispo()
{
    ActiverMois(FFrameGrille->GetNumeroOnglet());
}

void TFicheAffichageGrilleAbsence::ActualiserCadre(bool)
{
    int32_t& onglet = FMonde.OngletMoisCourant();
    if (onglet < 0)
        onglet = OngletMoisInitial(FMonde.Base().ParametresTemps()->PremiereDate(), FMonde.Aujourdhui(),
                                   FFrameGrille->NombreMoisDansLaBase());
    FFrameGrille->SetNumeroOnglet(onglet);
    FEleves = FMonde.ElevesSelectionnes();
    std::vector<TypeRessourceEx> ressources;
    for (uint32_t e : FEleves)
        ressources.push_back(CreerRessourceEx(TypeGenreRessourceEx::EleveEx, e));
    FEnsembleFrameGrille->ActualiserRessourcesEtDomaine(ressources, {}, DomainePlein);
    // No tab fires without a student: the list still follows.
    if (FEleves.empty())
        ActiverMois(onglet);
}

void TFicheAffichageGrilleAbsence::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille,
                                                       bool& AAffichageFixe)
{
    const size_t i = size_t(std::clamp<int32_t>(AInfo.IndiceLargeur, 1, int32_t(FReglages.LargeursNecessaires.size())) - 1);
    ATaille.setX(FReglages.LargeursNecessaires[i]);
    AAffichageFixe = false;
}

void TFicheAffichageGrilleAbsence::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
}

void TFicheAffichageGrilleAbsence::resizeEvent(QResizeEvent* AEvenement)
{
    TImplFrameAffichageClientGraphique::resizeEvent(AEvenement);
    Disposer();
}

void TFicheAffichageGrilleAbsence::Disposer()
{
    FSplitter->setGeometry(rect());
    FEnsembleFrameGrille->setGeometry(FPanelGrille->rect());
    FListe->setGeometry(FPanelListe->rect());
}

} // namespace orv
