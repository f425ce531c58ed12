// The column manager of a list print, offscreen on the real transfer control and columns panel
// over the program's column catalogue: refused columns, the refusal to print nothing, the sort
// fallbacks when a sort column is hidden, the up and down buttons and the rank repairs, and the
// sort cursor reaching the print sort columns.

#include "printing/panneauliste/GestionnaireColonnes.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/CurseurTri.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/PolicesFigeesEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <optional>
#include <vector>

namespace orv {

namespace {

using A = TypeAttributColonne;
using L = TypeEnumereListe;

// A manager that refuses some columns and keeps others printed, as the dialogs' subclasses do.
class TGestionnaireEssai : public TGestionnaireColonnes
{
public:
    using TGestionnaireColonnes::TGestionnaireColonnes;

    QStringList Refusees, Obligatoires;

protected:
    bool ColonneAutorisee(const TypeInfosColonne& AInfos) override
    {
        return !Refusees.contains(AInfos.NomColonne) && TGestionnaireColonnes::ColonneAutorisee(AInfos);
    }
    bool ColonneObligatoire(const TypeInfosColonne& AInfos) override { return Obligatoires.contains(AInfos.NomColonne); }
};

struct GestionnaireColonnesEssai : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerFichiersPolicesEssai());
        ASSERT_TRUE(test::ChargerSkinEssai(Skin));
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        Hote.resize(900, 500);
        Transfert = FairePossede<TSXSkinTransfert>(&Hote).release();
        Transfert->setGeometry(0, 0, 420, 300);
        Transfert->SetPanelUpDownVisible(true);
        Panneau = FairePossede<TSXSkinListeParametrable>(&Hote).release();
        Panneau->setGeometry(0, 300, 900, 200);
        Panneau->SetNombreLignesTitre(1);
        Panneau->SetHauteurLigneListe(24);
        Panneau->SetNombreTris(1);
        Hote.SetSXSkinData(&Skin);
        Hote.show();
    }
    void TearDown() override
    {
        if (Panneau)
            Panneau->SetGestionnaireColonnes({});
    }

    // The manager of the kind, wired to the controls as the list print panel wires it.
    // AEcran: the list on screen the print is opened from, followed once the manager is set up.
    void Creer(L AListe, QStringList ARefusees = {}, QStringList AObligatoires = {},
               const std::optional<TColonnesListeEcran>& AEcran = std::nullopt)
    {
        Gestionnaire = CreerPartage<TGestionnaireEssai>(Catalogue, Tris, Transfert, Panneau, AListe);
        Gestionnaire->Refusees = std::move(ARefusees);
        Gestionnaire->Obligatoires = std::move(AObligatoires);
        Gestionnaire->SurInformation = [this](const QString& ATitre, const QString& AMessage) {
            Messages.push_back(ATitre + QStringLiteral(" | ") + AMessage);
        };
        Gestionnaire->Initialiser();
        if (AEcran)
            Gestionnaire->SuivreListeEcran(*AEcran);
        Panneau->SetGestionnaireColonnes(IPtr<IGestionnaireColonnes>(Gestionnaire.get()));
        if (!FCharge) {
            Panneau->FinChargement();
            Panneau->SetLargeurPageMM(190);
            FCharge = true;
        }
        TGestionnaireEssai* g = Gestionnaire.get();
        Transfert->OnListeChange = [g](TSXSkinTransfert*) { g->SelectionColonnesChange(); };
        Transfert->SurRequetePassage = [g](TSXSkinTransfert*, uint32_t AElement) {
            return g->SelectionColonnesSurRequetePassage(AElement);
        };
        Transfert->SurAutoriserBoutonHaut = [g](TSXSkinTransfert*) { return g->SelectionSurAutoriserBoutonHaut(); };
        Transfert->SurAutoriserBoutonBas = [g](TSXSkinTransfert*) { return g->SelectionSurAutoriserBoutonBas(); };
        Transfert->OnClicUp = [g](TSXSkinTransfert*, uint32_t AInf, uint32_t ASup) {
            g->SelectionClickBoutonHaut(AInf, ASup);
        };
        Transfert->OnClicDown = [g](TSXSkinTransfert*, uint32_t AInf, uint32_t ASup) {
            g->SelectionClickBoutonBas(AInf, ASup);
        };
        Gestionnaire->DefinirContenuColonnes({});
        QApplication::processEvents();
    }

    uint32_t Numero(L AListe, const QString& ANom) const
    {
        TypeInfosColonne infos;
        uint32_t numero = 0;
        EXPECT_TRUE(TInfosColonneImp::GetByNom(Catalogue, AListe, ANom, infos, numero)) << ANom.toStdString();
        return numero;
    }
    TypeInfosColonne Infos(uint32_t ANumero) const { return TInfosColonneImp::Get(Catalogue, ANumero); }
    QString Nom(uint32_t ANumero) const { return Infos(ANumero).NomColonne; }
    // Gives the column those attributes before the manager is made.
    void Modifier(L AListe, const QString& ANom, TypeAttributsColonne AAjoutes, TypeAttributsColonne AEnleves = {})
    {
        const uint32_t n = Numero(AListe, ANom);
        TypeInfosColonne infos = Infos(n);
        infos.Attributs.Ajouter(AAjoutes);
        infos.Attributs.Enlever(AEnleves);
        ASSERT_TRUE(Catalogue.Table().ModifierArticle(n, infos));
    }
    QStringList Imprimees() const
    {
        QStringList r;
        for (int32_t i = 0; i < Transfert->ListeDeDestination.Count(); ++i)
            r << Nom(Transfert->ListeDeDestination[i]);
        return r;
    }
    QStringList Disponibles() const
    {
        QStringList r;
        for (uint32_t n : Transfert->EnsembleOrigine.CopierVersTableau())
            r << Nom(n);
        return r;
    }
    // The printed columns whose catalogue record says visible.
    QStringList VisiblesAuCatalogue(L AListe) const
    {
        QStringList r;
        for (uint32_t n : TInfosColonneImp::ListeParRang(Catalogue, AListe))
            if (Infos(n).Attributs.Contient(A::ColVisible))
                r << Nom(n);
        return r;
    }
    void SelectionnerImprimee(int32_t ALigne)
    {
        Transfert->FenetreDestination()->DeselectionnerLignes();
        Transfert->FenetreDestination()->AjouterSelection(uint32_t(ALigne));
    }
    // Moves a printed column to the available side as the "<<" button does.
    void Cacher(const QString& ANom)
    {
        const int32_t i = Transfert->ListeDeDestination.IndiceDe(Numero(Gestionnaire->ListeEnumere(), ANom));
        ASSERT_GE(i, 0) << ANom.toStdString();
        SelectionnerImprimee(i + 1);
        Transfert->PasserSelectionVersOrigine();
    }

    TSXbsSkinData Skin;
    TCatalogueColonnes Catalogue;
    TTrisImpression Tris;
    TSXSkinPanel Hote;
    TSXSkinTransfert* Transfert = nullptr;
    TSXSkinListeParametrable* Panneau = nullptr;
    IPtr<TGestionnaireEssai> Gestionnaire;
    std::vector<QString> Messages;
    bool FCharge = false;
};

} // namespace

TEST_F(GestionnaireColonnesEssai, UneColonneRefuseeNEstDAucunCoteMaisResteDefinieDansLesColonnes)
{
    const QString promotion = QStringLiteral("ColAbsenceElevePromotion");
    Creer(L::ListeImpressionAbsenceEleve, {promotion, QStringLiteral("ColAbsenceEleveBidon")});

    EXPECT_FALSE(Imprimees().contains(promotion));
    EXPECT_FALSE(Disponibles().contains(promotion));
    EXPECT_FALSE(Imprimees().isEmpty());
    EXPECT_FALSE(Infos(Numero(L::ListeImpressionAbsenceEleve, promotion)).Attributs.Contient(A::ColAutorise));
    TOzMStringList& liste = *Panneau->ListeInterieure();
    const int32_t numero = liste.NumeroColonneParNom(promotion);
    ASSERT_GE(numero, 1);
    EXPECT_FALSE(liste.ColonneAutorisee(numero));
    EXPECT_FALSE(liste.ColonneAfficheeParNom(promotion));
    // Every printed column is shown in the columns panel, in the printed order.
    QStringList affichees;
    for (int32_t p = 1; p <= Panneau->NbColVisibleListe(); ++p) {
        QString nom;
        Panneau->NomColonneAffichee(p, nom);
        affichees << nom;
    }
    EXPECT_EQ(affichees, Imprimees());
}

TEST_F(GestionnaireColonnesEssai, ViderLeCoteImprimeEstRefuseEtNeChangeRien)
{
    Creer(L::ListeImpressionProf);
    const QStringList avant = Imprimees();
    ASSERT_FALSE(avant.isEmpty());

    Transfert->PasserToutVersOrigine();

    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], QStringLiteral("Opération impossible | Au moins une colonne doit être imprimée."));
    EXPECT_EQ(Imprimees(), avant);
    EXPECT_EQ(VisiblesAuCatalogue(L::ListeImpressionProf), avant);
}

TEST_F(GestionnaireColonnesEssai, UneColonneObligatoireResteImprimee)
{
    const QString nom = QStringLiteral("ColProfNom");
    Creer(L::ListeImpressionProf, {}, {nom});
    EXPECT_FALSE(Gestionnaire->SelectionColonnesSurRequetePassage(Numero(L::ListeImpressionProf, nom)));

    Transfert->PasserToutVersOrigine();

    EXPECT_EQ(Imprimees(), QStringList{nom});
    EXPECT_EQ(VisiblesAuCatalogue(L::ListeImpressionProf), QStringList{nom});
    EXPECT_TRUE(Messages.empty());
}

TEST_F(GestionnaireColonnesEssai, CacherLaColonneDeTriRendLeTriDeRepli)
{
    struct TCas
    {
        const char* Titre;
        L Liste;
        int32_t Tri1, Tri2;
        const char* Cachee;
        int32_t AttenduTri1, AttenduTri2;
    };
    const TCas cas[] = {
        // Teachers sorted by first name fall back to the name (column 3).
        {"professeurs", L::ListeImpressionProf, 5, -1, "ColProfPrenom", 3, -1},
        // Courses by teacher then day and hour: the fallback is the teacher column itself.
        {"cours, professeur en premier", L::ListeImpressionCours, 16, 7, "ColCoursProf", 16, 7},
        // Courses by day and hour then teacher, hiding the teacher: the subject takes the second.
        {"cours, professeur en second", L::ListeImpressionCours, 7, 16, "ColCoursProf", 7, 16},
        {"cours, matière en second", L::ListeImpressionCours, 16, 15, "ColCoursMatiere", 16, 15},
        {"absences", L::ListeImpressionAbsenceEleve, 4, -1, "ColAbsenceEleveHCours", 1, -1},
        // A column hidden that is no sort column changes no sort.
        {"autre colonne", L::ListeImpressionProf, 3, -1, "ColProfCode", 3, -1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Titre);
        Tris = TTrisImpression();
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        Messages.clear();
        const QString cachee = QString::fromLatin1(c.Cachee);
        Modifier(c.Liste, cachee, {A::ColAutorise, A::ColVisible, A::ColSupprimable});
        Tris[c.Liste].Tri1 = c.Tri1;
        Tris[c.Liste].Tri2 = c.Tri2;
        Creer(c.Liste);

        Cacher(cachee);

        EXPECT_FALSE(Imprimees().contains(cachee));
        EXPECT_FALSE(VisiblesAuCatalogue(c.Liste).contains(cachee));
        EXPECT_EQ(Tris[c.Liste].Tri1, c.AttenduTri1);
        EXPECT_EQ(Tris[c.Liste].Tri2, c.AttenduTri2);
        EXPECT_FALSE(Panneau->ListeInterieure()->ColonneAfficheeParNom(cachee));
        Panneau->SetGestionnaireColonnes({});
    }
}

TEST_F(GestionnaireColonnesEssai, LeBoutonHautSuitLesColonnesSupprimables)
{
    Creer(L::ListeImpressionProf);
    ASSERT_GE(Transfert->ListeDeDestination.Count(), 3);
    const uint32_t premiere = Transfert->ListeDeDestination[0];
    TypeInfosColonne infos = Infos(premiere);
    infos.Attributs.Exclure(A::ColSupprimable);
    ASSERT_TRUE(Catalogue.Table().ModifierArticle(premiere, infos));
    for (int32_t i = 1; i < Transfert->ListeDeDestination.Count(); ++i) {
        TypeInfosColonne autre = Infos(Transfert->ListeDeDestination[i]);
        autre.Attributs.Inclure(A::ColSupprimable);
        ASSERT_TRUE(Catalogue.Table().ModifierArticle(Transfert->ListeDeDestination[i], autre));
    }

    struct TCas
    {
        int32_t Ligne;
        bool Haut, Bas;
    };
    const TCas cas[] = {
        {1, false, false}, // the first column, not removable
        {2, false, true},  // below a column that is not removable
        {3, true, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Ligne);
        SelectionnerImprimee(c.Ligne);
        EXPECT_EQ(Gestionnaire->SelectionSurAutoriserBoutonHaut(), c.Haut);
        EXPECT_EQ(Gestionnaire->SelectionSurAutoriserBoutonBas(), c.Bas);
    }
}

TEST_F(GestionnaireColonnesEssai, DescendreAvecDesRangsEgauxRenumeroteLaSuite)
{
    Creer(L::ListeImpressionProf);
    ASSERT_GE(Transfert->ListeDeDestination.Count(), 3);
    // Every printed column at the same rank: the catalogue's order decides.
    for (int32_t i = 0; i < Transfert->ListeDeDestination.Count(); ++i) {
        TypeInfosColonne infos = Infos(Transfert->ListeDeDestination[i]);
        infos.Rang = 1;
        infos.Attributs.Inclure(A::ColSupprimable);
        ASSERT_TRUE(Catalogue.Table().ModifierArticle(Transfert->ListeDeDestination[i], infos));
    }
    Gestionnaire->ActualiserSelectionColonnes();
    QStringList attendu = Imprimees();
    attendu.swapItemsAt(0, 1);

    SelectionnerImprimee(1);
    Transfert->DescendreElement();

    EXPECT_EQ(Imprimees(), attendu);
    // The ranks now tell the order shown: strictly rising down the printed side.
    uint32_t precedent = 0;
    for (int32_t i = 0; i < Transfert->ListeDeDestination.Count(); ++i) {
        const uint32_t rang = Infos(Transfert->ListeDeDestination[i]).Rang;
        EXPECT_GT(rang, precedent) << Imprimees().join(u',').toStdString();
        precedent = rang;
    }
    Gestionnaire->ActualiserSelectionColonnes();
    EXPECT_EQ(Imprimees(), attendu);
}

TEST_F(GestionnaireColonnesEssai, MonterEchangeLesRangs)
{
    Creer(L::ListeImpressionProf);
    for (int32_t i = 0; i < Transfert->ListeDeDestination.Count(); ++i)
        Modifier(L::ListeImpressionProf, Nom(Transfert->ListeDeDestination[i]), {A::ColSupprimable});
    QStringList attendu = Imprimees();
    ASSERT_GE(attendu.size(), 3);
    attendu.swapItemsAt(1, 2);

    SelectionnerImprimee(3);
    Transfert->MonterElement();

    Gestionnaire->ActualiserSelectionColonnes();
    EXPECT_EQ(Imprimees(), attendu);
}

TEST_F(GestionnaireColonnesEssai, LeCurseurDeTriDeplaceChangeLaColonneDeTriImprimee)
{
    Creer(L::ListeImpressionProf);
    TSXSkinListe& liste = *Panneau->SkinListe();
    EXPECT_EQ(liste.LibelleTri(1), QStringLiteral("Tri 1"));
    EXPECT_EQ(liste.NomColonneTri(1), QStringLiteral("ColProfNom"));
    ASSERT_TRUE(Imprimees().contains(QStringLiteral("ColProfPrenom")));

    liste.CurseurTri(1)->SetNomColonne(QStringLiteral("ColProfPrenom"));

    EXPECT_EQ(Tris[L::ListeImpressionProf].Tri1, 5);
    EXPECT_EQ(Tris[L::ListeImpressionProf].TriChange, 1);
}

TEST_F(GestionnaireColonnesEssai, LOrdreEtLesLargeursDesColonnesRejoignentLeCatalogue)
{
    Creer(L::ListeImpressionProf);
    TOzMStringList& liste = *Panneau->ListeInterieure();
    const QStringList avant = Imprimees();
    ASSERT_GE(avant.size(), 2);
    liste.DeplacerColonneParNom(avant[1], 1);
    liste.ModifierLargeurMMColonne(liste.NumeroColonneParNom(avant[1]), 321);

    Gestionnaire->ActualiserStructureInfosColonnes();

    const TypeInfosColonne infos = Infos(Numero(L::ListeImpressionProf, avant[1]));
    EXPECT_EQ(infos.Rang, 1u);
    EXPECT_EQ(infos.Taille[size_t(TypeGenreResolution::TailleImp)], 321u);
    Gestionnaire->ActualiserSelectionColonnes();
    EXPECT_EQ(Imprimees().first(), avant[1]);
}

// The columns panel lays the printed columns in their saved rank order, whether the ranks count
// from 0 (the catalogue's own) or from 1 (as the panel writes them back), with gaps or not; a
// column put back on the print returns to its place.
TEST_F(GestionnaireColonnesEssai, LesColonnesDuPanneauSuiventLeursRangsDepuisZeroCommeDepuisUn)
{
    struct TCas
    {
        const char* Nom;
        uint32_t Premier, Pas;
    };
    for (const TCas& c : {TCas{"from 0", 0, 1}, TCas{"from 1", 1, 1}, TCas{"with gaps", 0, 3}}) {
        SCOPED_TRACE(c.Nom);
        // The kind's columns in reverse of their present order, ranked as the case says.
        std::vector<uint32_t> ordre = TInfosColonneImp::ListeParRang(Catalogue, L::ListeImpressionProf);
        std::reverse(ordre.begin(), ordre.end());
        for (size_t i = 0; i < ordre.size(); ++i)
            Catalogue.Table().ModifierRangColonne(L::ListeImpressionProf, Nom(ordre[i]),
                                                  c.Premier + uint32_t(i) * c.Pas);
        Creer(L::ListeImpressionProf);
        const QStringList attendues = VisiblesAuCatalogue(L::ListeImpressionProf);
        ASSERT_GE(attendues.size(), 3);
        const auto panneau = [&] {
            QStringList r;
            const TOzMStringList& liste = *Panneau->ListeInterieure();
            for (int32_t p = 1; p <= liste.ColCount(); ++p)
                r << liste.NomColonneAffichee(p);
            return r;
        };
        EXPECT_EQ(panneau(), attendues);
        EXPECT_EQ(Imprimees(), attendues);
        // The first one off the print and back: in its place again.
        Cacher(attendues.first());
        Transfert->FenetreOrigine()->DeselectionnerLignes();
        int32_t ligne = 0;
        for (int32_t i = 0; i < Transfert->EnsembleOrigine.Count(); ++i)
            if (Transfert->EnsembleOrigine[i] == Numero(L::ListeImpressionProf, attendues.first()))
                ligne = i + 1;
        ASSERT_GT(ligne, 0);
        Transfert->FenetreOrigine()->AjouterSelection(uint32_t(ligne));
        Transfert->PasserSelectionVersDestination();
        EXPECT_EQ(panneau(), attendues);
        Panneau->SetGestionnaireColonnes({});
    }
}

TEST(GestionnaireColonnesNoms, LesNumerosDeColonneDeTriParGenre)
{
    struct TCas
    {
        L Liste;
        const char* Nom;
        int32_t Numero;
    };
    const TCas cas[] = {
        {L::ListeImpressionProf, "ColProfNom", 3},
        {L::ListeImpressionCours, "ColCoursProf", 16},
        {L::ListeImpressionCoursPourAbsences, "ColCoursMatiere", 15},
        {L::ListeImpressionAbsenceEleve, "ColAbsenceEleveEtudiant", 1},
        {L::ListeImpressionProf, "Inconnue", -1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(TGestionnaireColonnes::NumeroColonneTri(c.Liste, QString::fromLatin1(c.Nom)), c.Numero);
        if (c.Numero >= 0) {
            EXPECT_EQ(TGestionnaireColonnes::NomColonneTri(c.Liste, c.Numero), QString::fromLatin1(c.Nom));
        }
    }
}

// The printed columns follow the list on screen the print is opened from: in its order, on the
// ranks those columns held; a printed column it hides is not printed (but a column the print
// cannot do without), a column taken off the print stays off; the widths in mm as saved; a kind
// with no column in common and a name the print does not know change nothing. When the dialog
// closes the columns the list hid are printed again in the catalogue, the user's as saved.
TEST_F(GestionnaireColonnesEssai, LesColonnesImprimeesSuiventLaListeALEcran)
{
    const QString code = QStringLiteral("ColSalleCode"), nom = QStringLiteral("ColSalleNom"),
                  eff = QStringLiteral("ColSalleEff"), nb = QStringLiteral("ColSalleNb"),
                  site = QStringLiteral("ColSalleSite"), famille = QStringLiteral("ColSalleFamille");
    struct TCas
    {
        const char* Nom;
        TColonnesListeEcran Ecran;
        QStringList Refusees;
        // Empty: the printed columns as saved.
        QStringList Attendues;
    };
    const TCas cas[] = {
        {"order and hidden columns, the site taken off the print", {L::ListeAffichageSalle, {eff, code, site}}, {},
         {eff, code, nom}},
        {"a refused column shown on screen is not printed", {L::ListeAffichageSalle, {nb, site, famille}}, {site},
         {nb, famille, nom}},
        {"an unknown name is left out", {L::ListeAffichageSalle, {QStringLiteral("ColInconnue"), nom, code}}, {},
         {nom, code}},
        {"no column in common", {L::ListeAffichageProf, {QStringLiteral("ColProfNom")}}, {}, {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // As the rooms' print refuses it: the placeholder column.
        QStringList refusees = c.Refusees;
        refusees << QStringLiteral("ColSalleBidon");
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        std::vector<TypeInfosColonne> avant;
        for (uint32_t n : TInfosColonneImp::ListeParRang(Catalogue, L::ListeImpressionSalle))
            avant.push_back(Infos(n));
        Creer(L::ListeImpressionSalle, refusees, {nom});
        const QStringList enregistrees = Imprimees();
        Panneau->SetGestionnaireColonnes({});
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        Creer(L::ListeImpressionSalle, refusees, {nom}, c.Ecran);
        const QStringList attendues = c.Attendues.isEmpty() ? enregistrees : c.Attendues;
        EXPECT_EQ(Imprimees(), attendues);
        EXPECT_EQ(VisiblesAuCatalogue(L::ListeImpressionSalle), attendues);
        // The columns panel shows the printed ones in that order.
        QStringList affichees;
        for (int32_t p = 1; p <= Panneau->NbColVisibleListe(); ++p) {
            QString n;
            Panneau->NomColonneAffichee(p, n);
            affichees << n;
        }
        EXPECT_EQ(affichees, attendues);
        // The same ranks are held and every width is the saved one.
        std::vector<uint32_t> rangsAvant, rangsApres;
        for (const TypeInfosColonne& a : avant) {
            rangsAvant.push_back(a.Rang);
            const TypeInfosColonne apres = Infos(Numero(L::ListeImpressionSalle, a.NomColonne));
            rangsApres.push_back(apres.Rang);
            EXPECT_EQ(apres.Taille, a.Taille) << a.NomColonne.toStdString();
        }
        std::sort(rangsApres.begin(), rangsApres.end());
        std::sort(rangsAvant.begin(), rangsAvant.end());
        EXPECT_EQ(rangsApres, rangsAvant);
        Gestionnaire->RetablirColonnesCacheesParLaListe();
        QStringList retablies = VisiblesAuCatalogue(L::ListeImpressionSalle);
        QStringList sauvees = enregistrees;
        retablies.sort();
        sauvees.sort();
        EXPECT_EQ(retablies, sauvees);
        Panneau->SetGestionnaireColonnes({});
    }
}

} // namespace orv
