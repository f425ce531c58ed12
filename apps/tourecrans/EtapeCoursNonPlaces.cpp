#include "EtapeCoursNonPlaces.h"
#include "VisiteModale.h"

#include "app/testing/CoursProgrammeEssai.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/base/NetBaseTrans.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/liste/EcrCoursNonPlaces.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/planning/cadres/FrameGrille.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QApplication>
#include <QPixmap>
#include <QRect>

#include <set>

namespace orv {

namespace {

// How long the window is waited for once the button is clicked.
constexpr int32_t KAttenteFenetreMs = 10000;
// A width narrower than the window's two buttons side by side.
constexpr int32_t KLargeurEtroite = 100;

struct TCoursDuTour
{
    uint32_t Professeur = 0;
    uint32_t Place = 0;
    uint32_t APlacer = 0;
};

// The reference base has no teacher: the copy gets one, with a placed course and one to place
// over the weeks the user shows, in a committed transaction, as the course sheet would leave them.
TCoursDuTour CreerCoursDuTour(TNetBaseTrans& ANet, TBaseXiOV& ABase, const TypeDomaine& ASemaines)
{
    TCoursDuTour r;
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    r.Professeur = test::CreerProfesseurEssai(ABase, QStringLiteral("Tour NonPlaces"));
    r.Place = test::CreerCoursPoseEssai(ABase, r.Professeur, ASemaines);
    TypeCours c = ABase.XiCours()->Get(r.Place);
    c.Etat = TypeEtatCours::APoser;
    c.Place = ABase.ParametresTemps()->NONPLACE();
    r.APlacer = ABase.XiCours()->CreerCS(c);
    TypeRelationCours rel;
    ABase.XiRelationCours()->InitialiserArticle(rel);
    rel.NumeroCours = r.APlacer;
    rel.NumeroRessource = r.Professeur;
    rel.Genre = TypeGenreRessource::Professeur;
    rel.DomaineRelation = ASemaines;
    (void)ABase.XiRelationCours()->CreerCS(rel);
    t->Commit();
    return r;
}

// The first grid frame of the display whose unplaced-courses button is offered (the frames are
// no Qt meta-objects: findChildren cannot tell them).
TFrameGrille* FrameAvecCoursNonPlaces(QWidget& AEcran)
{
    for (QWidget* w : AEcran.findChildren<QWidget*>())
        if (auto* f = dynamic_cast<TFrameGrille*>(w); f && f->isVisible())
            if (TSXFlatBoutonImage* b = f->BoutonCoursNonPlaces(); b && b->isEnabled())
                return f;
    return nullptr;
}

} // namespace

TBilanCoursNonPlaces VisiterCoursNonPlaces(TEcranPrincipalRiredivod& AEcran, const QString& ADossierPhoto)
{
    TBilanCoursNonPlaces bilan;
    auto* net = dynamic_cast<TNetBaseTrans*>(DonnerNetBase(0));
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (net == nullptr || base == nullptr || parametres == nullptr || parametres->DomaineAffichage().EstVide()) {
        bilan.Echecs << QStringLiteral("Cours non placés : pas de base ouverte ni de semaines affichées");
        return bilan;
    }
    const TCoursDuTour cours = CreerCoursDuTour(*net, *base, parametres->DomaineAffichage());

    const QString adresse = QString::fromLatin1(KAdresseCoursNonPlaces);
    IMoteurAffichage& moteur = AEcran.Moteur();
    (void)moteur.PermuterSurAdresse(adresse, false);
    QApplication::processEvents();
    TSXCompositionAffichage* composition = moteur.GetCompositionAffichage();
    auto* liste = composition ? dynamic_cast<TFicheListeProfesseur*>(composition->ListePrimaire()) : nullptr;
    if (moteur.DonnerAdresseAffichageCourant() != adresse || liste == nullptr || liste->Liste() == nullptr) {
        bilan.Echecs << QStringLiteral("Cours non placés : %1 ne montre pas la liste des enseignants").arg(adresse);
        return bilan;
    }
    liste->ActualiserListe();
    QApplication::processEvents();

    // The teachers chosen one at a time, as a click on a row does, until a grid offers the button.
    TSXSkinListe& lignes = *liste->Liste();
    TFrameGrille* frame = nullptr;
    for (int32_t rang = 1; rang <= lignes.RowCount() - lignes.FixedRows() && frame == nullptr; ++rang) {
        lignes.DeselectionnerLignes();
        if (!lignes.AjouterSelection(uint32_t(rang)))
            continue;
        liste->ListeSurSelection();
        QApplication::processEvents();
        frame = FrameAvecCoursNonPlaces(AEcran);
    }
    if (frame == nullptr) {
        bilan.Echecs << QStringLiteral("Cours non placés : aucun emploi du temps d'enseignant n'offre son bouton");
        return bilan;
    }
    const std::vector<TypeRessourceEx> ressources = frame->GetRessources();
    bilan.Professeur = ressources.empty() ? 0 : ressources.front().Numero;

    // The window is modal: it is read and closed from a timer while the click's loop runs.
    std::set<uint32_t> listes;
    SurveillerModale(KAttenteFenetreMs, [&] {
        auto* f = FenetreMontree<TFicheCoursNonPlaces>();
        if (f == nullptr)
            return false;
        bilan.Lignes = 0;
        if (TAffichageListeCours* table = f->TableAffichage()) {
            bilan.Lignes = table->NombreArticlesVisibles();
            for (uint32_t rang = 1; rang <= table->NombreArticlesVisibles(); ++rang) {
                TypeAffichageListeCours ligne;
                if (table->GetElementDeRang(rang, false, ligne) && ligne.Numero != 0)
                    listes.insert(ligne.Numero);
            }
        }
        bilan.Photo = Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFicheCoursNonPlaces-%1.png").arg(adresse),
                                    QStringLiteral("Cours non placés"), bilan.Echecs);
        // Made narrower than its buttons, as a user may drag it, the window keeps both whole.
        f->resize(KLargeurEtroite, f->height());
        QApplication::processEvents();
        const QRect client = f->Client()->rect();
        for (TSXbsSkinButton* b : {f->BoutonFermer(), f->BoutonOk()})
            if (!client.contains(QRect(b->mapTo(f->Client(), QPoint()), b->size())))
                bilan.Echecs << QStringLiteral("Cours non placés : le bouton %1 sort de la fenêtre étroite")
                                    .arg(b->objectName());
        // The user closes it with its button, which must show where the window shows.
        if (f->BoutonFermer()->visibleRegion().isEmpty())
            bilan.Echecs << QStringLiteral("Cours non placés : le bouton de fermeture de la fenêtre ne se voit pas");
        f->BoutonFermer()->ButtonClick();
        return true;
    }, [&] { frame->BoutonCoursNonPlaces()->Click(); });

    if (bilan.Lignes < 0)
        bilan.Echecs << QStringLiteral("Cours non placés : la fenêtre ne s'est pas ouverte depuis la grille de l'enseignant %1")
                            .arg(bilan.Professeur);
    else if (bilan.Professeur == cours.Professeur
             && (!listes.contains(cours.APlacer) || listes.contains(cours.Place)))
        bilan.Echecs << QStringLiteral("Cours non placés : la fenêtre de l'enseignant %1 ne liste pas son seul cours à placer")
                            .arg(bilan.Professeur);
    else if (bilan.Lignes == 0)
        bilan.Echecs << QStringLiteral("Cours non placés : la fenêtre de l'enseignant %1 ne liste aucun cours")
                            .arg(bilan.Professeur);
    if (FenetreMontree<TFicheCoursNonPlaces>() != nullptr)
        bilan.Echecs << QStringLiteral("Cours non placés : la fenêtre reste ouverte après son bouton de fermeture");
    return bilan;
}

} // namespace orv
