// The selected students' parts offscreen over a small base: the message without students, the
// common promotion in black and a TD of one student in grey, a TD outside the students'
// promotions under the heading at the end, the heading neither selected nor taken out, taking
// the students out at a date or as if they never belonged, a refusal told and the list read
// again, the creation line's dialog, consultation, and the lines' ghost texts.

#include "screens/parties/appartenances/FicheAffLstParties.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/GlisserTitresEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parties/appartenances/MondeAffLstParties.h"
#include "screens/parties/testing/PartiesEssai.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace orv {
namespace {

class TMondeAffLstPartiesEssai : public test::THoteEcranEssai<IMondeAffLstParties>
{
public:
    std::vector<uint32_t> Eleves;
    test::TParametresUtilisateurEssai Parametres;
    TDateTime Aujourdhui = EncodeDate(2026, 10, 5);
    // The answer to the leaving question and the choice it leaves.
    bool Reponse = true, PremierChoix = true;
    TDateTime DateChoisie = 0;
    TStatut Resultat;
    // The service calls: the students, the date (0 for a removal as if never) and the resources.
    struct TypeAppel
    {
        std::vector<uint32_t> Eleves;
        TDateTime Date;
        std::vector<uint32_t> Ressources;
    };
    std::vector<TypeAppel> Appels;
    // What a call does to the base before it answers.
    std::function<void(const TypeAppel&)> Effet;
    QStringList Alertes;
    std::vector<std::vector<uint32_t>> Dialogues;
    int32_t Attentes = 0, MisesAJour = 0;

    std::vector<uint32_t> ElevesSelectionnes() override { return Eleves; }
    bool DroitModificationEleve() override { return true; }
    const IParametresUtilisateurClient& ParametresClient() override { return Parametres; }
    TDateTime DateDuJourDansAnnee() override { return Aujourdhui; }
    bool ConfirmerSortie(TDateTime& ADate, bool& ASortir) override
    {
        if (DateChoisie.Valeur() != 0)
            ADate = DateChoisie;
        ASortir = PremierChoix;
        return Reponse;
    }
    void Alerte(const QString& AMessage) override { Alertes << AMessage; }
    void ExecuterSousAttente(const std::function<void()>& ATravail) override
    {
        ++Attentes;
        ATravail();
    }
    TStatut SortirElevesALaDate(const std::vector<uint32_t>& AEleves, TDateTime ADate,
                                const std::vector<uint32_t>& ARessources) override
    {
        return Appeler({AEleves, ADate, ARessources});
    }
    TStatut RetirerEleves(const std::vector<uint32_t>& AEleves, const std::vector<uint32_t>& ARessources) override
    {
        return Appeler({AEleves, TDateTime(0), ARessources});
    }
    void OuvrirSelectionPromoEtudiant(const std::vector<uint32_t>& AEleves) override { Dialogues.push_back(AEleves); }
    void MettreAJourLignesEleves() override { ++MisesAJour; }

private:
    TStatut Appeler(const TypeAppel& AAppel)
    {
        Appels.push_back(AAppel);
        if (Effet)
            Effet(AAppel);
        return Resultat;
    }
};

class EcranLstParties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Monde.BaseOuverte = B.Base;
        QHash<QString, QString> t;
        for (const char* cle : {"EcrAffLstPartiesSelectionnerEleve", "EcrAffElevesErreurSuppression"})
            t.insert(QString::fromLatin1(cle), QString::fromLatin1(cle));
        ASSERT_TRUE(Traductions.Charger(t));
        P6A = B.Promotion(QStringLiteral("6A"));
        P6B = B.Promotion(QStringLiteral("6B"));
        TD1 = B.TD(B.Partition(P6A, QStringLiteral("Groupes")), QStringLiteral("TD1"), QStringLiteral("TD1"));
        TD6B = B.TD(B.Partition(P6B, QStringLiteral("Langues")), QStringLiteral("ANG"), QStringLiteral("Anglais"));
        Opt = B.Option(P6A, QStringLiteral("LAT"), QStringLiteral("Latin"));
        Alice = B.Eleve(QStringLiteral("Alice"));
        Bruno = B.Eleve(QStringLiteral("Bruno"));
        for (const uint32_t e : {Alice, Bruno})
            B.Inscrire(e, P6A);
        B.Inscrire(Alice, TD1);
    }
    void TearDown() override { Possede<QWidget> fin(Fiche.data()); }

    TFicheAffLstParties& Ecran()
    {
        if (!Fiche) {
            Fiche = TImplFrameAffichage::Construire<TFicheAffLstParties>(nullptr, Monde);
            Fiche->resize(500, 400);
        }
        return *Fiche;
    }
    std::vector<uint32_t> Numeros()
    {
        std::vector<uint32_t> n;
        for (const TypeLigneLstParties& l : Ecran().Lignes())
            n.push_back(l.Numero);
        return n;
    }
    // The data lines holding these resources clicked (Ctrl held after the first), the screen on show.
    void Selectionner(std::initializer_list<uint32_t> ARessources)
    {
        if (!Ecran().isVisible()) {
            Ecran().show();
            QCoreApplication::processEvents();
        }
        std::vector<uint32_t> lignes;
        for (size_t i = 0; i < Ecran().Lignes().size(); ++i)
            for (const uint32_t r : ARessources)
                if (Ecran().Lignes()[i].Numero == r)
                    lignes.push_back(uint32_t(i + 1));
        test::CliquerLignes(*Ecran().ListePartie, lignes);
    }
    const TypeLigneLstParties& Ligne(uint32_t ANumero)
    {
        for (const TypeLigneLstParties& l : Ecran().Lignes())
            if (l.Numero == ANumero)
                return l;
        ADD_FAILURE() << "pas de ligne " << ANumero;
        static const TypeLigneLstParties vide;
        return vide;
    }

    test::TTraductionsEssai Traductions;
    test::TBasePartiesEssai B;
    TMondeAffLstPartiesEssai Monde;
    QPointer<TFicheAffLstParties> Fiche;
    uint32_t P6A = 0, P6B = 0, TD1 = 0, TD6B = 0, Opt = 0, Alice = 0, Bruno = 0;
};

TEST_F(EcranLstParties, SansEleveLeMessageSeulement)
{
    EXPECT_FALSE(Ecran().LabelCommentaire->isHidden());
    EXPECT_EQ(Ecran().LabelCommentaire->text(), QStringLiteral("EcrAffLstPartiesSelectionnerEleve"));
    EXPECT_TRUE(Ecran().ListePartie->isHidden());
    EXPECT_TRUE(Ecran().Lignes().empty());

    Monde.Eleves = {Alice};
    Ecran().Actualiser();
    EXPECT_TRUE(Ecran().LabelCommentaire->isHidden());
    EXPECT_FALSE(Ecran().ListePartie->isHidden());
}

// The user drags the title's right edge: the column takes the new width.
TEST_F(EcranLstParties, UnGlisserSurLeBordDuTitreTailleLaColonne)
{
    Monde.Eleves = {Alice};
    Ecran().Actualiser();
    Ecran().show();
    QCoreApplication::processEvents();
    TOzMStringList& grille = *Ecran().ListePartie->Liste();
    const QString nom = grille.NomColonneAffichee(1);
    const int32_t largeur = grille.LargeurColonneParNom(nom);
    test::TirerBordTitre(grille, 0, -60);
    EXPECT_EQ(grille.LargeurColonneParNom(nom), largeur - 60);
}

// The promotion both have is black, the TD only Alice has is grey; the promotion comes first,
// then its TDs, then its options.
TEST_F(EcranLstParties, ElementsNonPartagesEnGris)
{
    B.Inscrire(Bruno, Opt);
    B.Inscrire(Alice, Opt);
    Monde.Eleves = {Alice, Bruno};
    EXPECT_EQ(Numeros(), (std::vector<uint32_t>{P6A, TD1, Opt}));
    EXPECT_TRUE(Ecran().LigneCommune(Ligne(P6A)));
    EXPECT_FALSE(Ecran().LigneCommune(Ligne(TD1)));
    EXPECT_TRUE(Ecran().LigneCommune(Ligne(Opt)));
    EXPECT_EQ(Ligne(TD1).NbPartielle, 1u);
    EXPECT_EQ(Ligne(TD1).NumeroMere, P6A);

    // One student: every line is his.
    Monde.Eleves = {Alice};
    Ecran().Actualiser();
    EXPECT_TRUE(Ecran().LigneCommune(Ligne(TD1)));
}

// A TD whose promotion the student is not in comes last, under the heading, which is neither
// selected nor taken out.
TEST_F(EcranLstParties, HorsPromotionSousLEnteteALaFin)
{
    B.Inscrire(Alice, TD6B);
    Monde.Eleves = {Alice};
    EXPECT_EQ(Numeros(), (std::vector<uint32_t>{P6A, TD1, 0u, TD6B}));
    EXPECT_TRUE(Ligne(0).EstEntete());

    TSXSkinListe& liste = *Ecran().ListePartie;
    const int32_t rangEntete = liste.FixedRows() + 2;
    EXPECT_FALSE(liste.SurRequeteSelection(&liste, TListCoord{0, rangEntete}));
    EXPECT_TRUE(liste.SurRequeteSelection(&liste, TListCoord{0, rangEntete + 1}));

    Ecran().ToutSelectionner();
    EXPECT_EQ(Ecran().ListePartie->NombreLignesSelectionnees(), 3);
    EXPECT_EQ(Ecran().RessourcesSelectionnees(), (std::vector<uint32_t>{P6A, TD1, TD6B}));

    // The heading alone takes nobody out (set in code: the list refuses a click on the heading, so
    // no user selects it alone; the deletion must still take nobody out with it).
    liste.DeselectionnerLignes();
    liste.AjouterSelection(3);
    Ecran().ListePartieSurSuppression();
    EXPECT_TRUE(Monde.Appels.empty());
}

// The first choice takes the students out at the date chosen; the other as if they never
// belonged. The list is read again: the promotion left at a date not after the screen's date is
// gone.
TEST_F(EcranLstParties, SortieDesElevesALaDateOuRetrait)
{
    Monde.Eleves = {Alice, Bruno};
    Monde.Effet = [this](const TMondeAffLstPartiesEssai::TypeAppel& A) {
        TXiRelationRessourceEleve* table = B.Base->XiRelationRessourceEleve();
        for (const uint32_t r : A.Ressources)
            for (const uint32_t n : table->NumerosArticlesDeRessourceNumero(r)) {
                TypeRelationRessourceEleve rel = table->Get(n);
                rel.DateSortie = A.Date.Valeur() != 0 ? A.Date : TDateTime(1);
                table->ModifierCS(n, rel);
            }
    };
    struct TCas
    {
        const char* Nom;
        bool PremierChoix;
        double Date;
        bool Sortie;
    };
    for (const TCas& c : {TCas{"a la date", true, EncodeDate(2026, 9, 1).Valeur(), true},
                          TCas{"comme jamais", false, 0, false}}) {
        SCOPED_TRACE(c.Nom);
        Monde.Appels.clear();
        Monde.PremierChoix = c.PremierChoix;
        Monde.DateChoisie = TDateTime(c.Date);
        Ecran().Actualiser();
        Selectionner({P6A});
        Ecran().ListePartieSurSuppression();
        ASSERT_EQ(Monde.Appels.size(), 1u);
        EXPECT_EQ(Monde.Appels[0].Eleves, (std::vector<uint32_t>{Alice, Bruno}));
        EXPECT_EQ(Monde.Appels[0].Ressources, std::vector<uint32_t>{P6A});
        EXPECT_EQ(Monde.Appels[0].Date.Valeur(), c.Sortie ? c.Date : 0.0);
        EXPECT_EQ(Numeros(), (std::vector<uint32_t>{0u, TD1}));
        EXPECT_TRUE(Monde.Alertes.isEmpty());
        // Put the promotion back for the next case.
        for (const uint32_t n : B.Base->XiRelationRessourceEleve()->NumerosArticlesDeRessourceNumero(P6A)) {
            TypeRelationRessourceEleve rel = B.Base->XiRelationRessourceEleve()->Get(n);
            rel.DateSortie = TDateTime(0);
            B.Base->XiRelationRessourceEleve()->ModifierCS(n, rel);
        }
    }
    EXPECT_EQ(Monde.Attentes, 2);
    EXPECT_EQ(Monde.MisesAJour, 2);
}

TEST_F(EcranLstParties, RefusDitEtListeRelue)
{
    Monde.Eleves = {Alice};
    Monde.Resultat = TStatut::Echec(QStringLiteral("Droit insuffisant"));
    Ecran();
    Selectionner({TD1});
    Ecran().ListePartieSurSuppression();
    ASSERT_EQ(Monde.Alertes.size(), 1);
    EXPECT_TRUE(Monde.Alertes[0].startsWith(QStringLiteral("EcrAffElevesErreurSuppression")));
    EXPECT_TRUE(Monde.Alertes[0].contains(QStringLiteral("Droit insuffisant")));
    EXPECT_EQ(Numeros(), (std::vector<uint32_t>{P6A, TD1}));
    EXPECT_EQ(Ecran().ListePartie->NombreLignesSelectionnees(), 0);

    // Declined: nothing is called, the list is read again all the same.
    Monde.Reponse = false;
    Monde.Alertes.clear();
    Selectionner({TD1});
    Ecran().ListePartieSurSuppression();
    EXPECT_EQ(Monde.Appels.size(), 1u);
    EXPECT_TRUE(Monde.Alertes.isEmpty());
}

TEST_F(EcranLstParties, LigneDeCreationOuvreLeDialogue)
{
    Monde.Eleves = {Alice, Bruno};
    TOzMStringList* grille = Ecran().ListePartie->Liste();
    ASSERT_EQ(grille->FixedRows(), 2);
    const int32_t n = grille->NumeroColonneParNom(QStringLiteral("ColClasseNom"));
    TypeToucheDeValidation touche{};
    bool continuer = true;
    grille->Colonne(n)->AppliquerProcedureEdition(n - 1, 1, touche, continuer);
    EXPECT_FALSE(continuer);
    ASSERT_EQ(Monde.Dialogues.size(), 1u);
    EXPECT_EQ(Monde.Dialogues[0], (std::vector<uint32_t>{Alice, Bruno}));
    EXPECT_EQ(Monde.Rafraichissements, 1);
}

TEST_F(EcranLstParties, ConsultationSansCreationNiRetrait)
{
    Monde.AccesSession = TypeAcces::Consultation;
    Monde.Eleves = {Alice};
    TOzMStringList* grille = Ecran().ListePartie->Liste();
    EXPECT_EQ(grille->FixedRows(), 1);
    EXPECT_FALSE(grille->Colonne(grille->NumeroColonneParNom(QStringLiteral("ColClasseNom")))->EditableAvecProcedureEdition());
    Ecran().PreparerMenu();
    EXPECT_FALSE(Ecran().MenuSupprimer->isEnabled());
    EXPECT_TRUE(Ecran().MenuToutSelectionner->isEnabled());
    Selectionner({P6A});
    Ecran().ListePartieSurSuppression();
    EXPECT_TRUE(Monde.Appels.empty());
}

// The ghost text of a line is the name of its promotion, TD or option; the heading has none.
TEST_F(EcranLstParties, TexteFantomeDesLignes)
{
    B.Inscrire(Bruno, TD6B);
    Monde.Eleves = {Alice, Bruno};
    TSXSkinListe& liste = *Ecran().ListePartie;
    ASSERT_EQ(Numeros(), (std::vector<uint32_t>{P6A, TD1, 0u, TD6B}));
    const auto fantome = [&](int32_t ALigne) { return liste.SurAccederInfoFantome(&liste, 0, liste.FixedRows() + ALigne); };
    EXPECT_TRUE(fantome(0).contains(QStringLiteral("6A")));
    EXPECT_TRUE(fantome(1).contains(QStringLiteral("TD1")));
    EXPECT_TRUE(fantome(2).isEmpty());
    EXPECT_TRUE(fantome(3).contains(QStringLiteral("Anglais")));
}

} // namespace
} // namespace orv
