// The letters' mail-merge dialog offscreen over a fake of its world, a small base and the
// program's runs: no readable template disables Print and Preview and names the categories,
// password letters are never listed, one ticked template per kind, the recipients ticked one by
// one ("Publipostage impossible !" when none is left), a cancelled preview records and counts
// nothing, a letter whose mail failed is not archived, each absence is counted once per output,
// and the labels follow paper only.

#include "screens/messagerie/publipostage/FichePublipostage.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "mail/publipostage/ContextePublipostage.h"
#include "mail/publipostage/DestinatairesPersonnes.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/messagerie/publipostage/ChoixAffichageLettreType.h"
#include "screens/messagerie/publipostage/DialoguePublipostageCourrier.h"
#include "screens/messagerie/publipostage/FrameChoixDestinataireDirect.h"
#include "screens/messagerie/publipostage/InfosPublipostageOVCours.h"
#include "screens/messagerie/publipostage/testing/MondeActionsPublipostageEssai.h"
#include "screens/messagerie/publipostage/testing/MondePublipostageEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using C = TypeCategorieMessage;
using E = TObjetAffichageDestinataire::TEtatCoche;
using R = TypeGenreRessource;

// A run whose recipients the test gives, each with its own template and absences (as the
// absence runs: templates from the data, one kind at a time).
class TRunAbsencesEssai : public TInfosPublipostageOV
{
public:
    struct TPersonne
    {
        G Genre;
        uint32_t Numero;
        uint32_t Modele;
        std::vector<uint32_t> Absences;
    };
    explicit TRunAbsencesEssai(TBaseXiOV* ABase) : TInfosPublipostageOV(ABase)
    {
        SetChoixModelesIndirect(true);
        AjouterCategoriesGenresDestinataires({G::GIM_Etudiant, G::GIM_Parent}, {C::CM_Absence});
        auto entree = FairePossede<TInfosPublipostageAffichageOV>(TypeGenreListe::GL_AbsenceEleve, TypeMediaMessage::MM_Lettre);
        entree->SetFiltre({TypeFiltrageAffichage::FA_Selection});
        entree->SetDonneesPourFiltreAffichage(TypeFiltrageAffichage::FA_Selection, {1});
        AjouterAffichageSource(std::move(entree));
    }
    void RemplirDonnees() override {}
    int ConstruireListeDestinataires(int AIndex, TypeFiltrageAffichage AFiltre) override
    {
        TInfosPublipostageOV::ConstruireListeDestinataires(AIndex, AFiltre);
        for (const TPersonne& p : Personnes) {
            TDestinataire* d = p.Genre == G::GIM_Etudiant
                                   ? AjouterDestinataire(FairePossede<TDestinataireEtudiant>(this, p.Numero))
                                   : TDestinataireResponsable::Creer(*this, p.Numero);
            d->SetNumeroSupportType(p.Modele);
            SetCategorieMessageChoisie(p.Genre, C::CM_Absence);
            auto* c = CreerContexte<TContextePublipostageAbsence>();
            c->AddAbsences(p.Absences);
            d->AjouterContexte(c);
        }
        return NombreDestinataires();
    }
    std::vector<TPersonne> Personnes;
};

class FichePublipostage : public ::testing::Test
{
protected:
    FichePublipostage() : Actions(F.Base)
    {
        EXPECT_TRUE(Traductions.Charger(
            {{QStringLiteral("EcrPublipostageTitre"), QStringLiteral("Envoi de courriers")},
             {QStringLiteral("EcrPublipostageAucuneLettreType"), QStringLiteral("Aucune lettre type de la catégorie %s.")},
             {QStringLiteral("EcrPublipostageAucuneLettreTypeMCat"), QStringLiteral("Aucune lettre type des catégories %s.")},
             {QStringLiteral("EcrPublipostageAucunDestinataire"), QStringLiteral("Aucun destinataire.")},
             {QStringLiteral("SupCourrierModeleDivers"), QStringLiteral("Divers")},
             {QStringLiteral("SupCourrierModeleMotDePasse"), QStringLiteral("Mot de passe")}}));
        M.BaseOuverte = F.Base;
        Durand = Enseignant(QStringLiteral("Durand"));
        Martin = Enseignant(QStringLiteral("Martin"));
        Lea = Etudiant(QStringLiteral("Bernard"), QString());
        Tom = Etudiant(QStringLiteral("Thomas"), QStringLiteral("tom@ecole.fr"));
        // Course 1: both teachers and group 30 (Léa and Tom).
        Actions.S.Genres = {{Durand, R::Professeur}, {Martin, R::Professeur}, {30, R::Groupe}};
        Actions.S.Eleves[30] = {Lea, Tom};
        Actions.Cours[1] = {Durand, Martin, 30};
        M.Modeles = {{1, QStringLiteral("Convocation"), G::GIM_Enseignant, C::CM_Divers, true, 2},
                     {2, QStringLiteral("Réunion"), G::GIM_Enseignant, C::CM_Divers, false, 1},
                     {3, QStringLiteral("Mot de passe"), G::GIM_Enseignant, C::CM_MotDePasse, true, 0},
                     {4, QStringLiteral("Information"), G::GIM_Etudiant, C::CM_Divers, true, 1}};
    }
    uint32_t Enseignant(const QString& ANom)
    {
        TypeRessource r;
        F.Base->XiRessource()->InitialiserRessource(r, TypeGenreRessource::Professeur);
        r.Nom = ANom;
        r.Code = ANom.left(8);
        return F.Base->XiRessource()->CreerCS(r);
    }
    uint32_t Etudiant(const QString& ANom, const QString& AEmail)
    {
        TypeEleve e;
        F.Base->XiEleve()->InitialiserArticle(e);
        e.Nom = ANom;
        e.Email = AEmail;
        return F.Base->XiEleve()->CreerCS(e);
    }
    uint32_t ParentDe(const QString& ANom)
    {
        TypeResponsable p;
        F.Base->XiResponsable()->InitialiserArticle(p);
        p.Nom = ANom;
        return F.Base->XiResponsable()->CreerCS(p);
    }
    // The dialog on the course run.
    void OuvrirCours()
    {
        Cours = FairePossede<TInfosPublipostageOVCours>(Actions);
        Cours->Init({1});
        Cours->RemplirDonnees();
        Fiche = FairePossede<TFichePublipostage>(M);
        Fiche->SetInfosPublipostageOV(Cours.get());
    }
    // The template rows ticked, by number.
    std::vector<int32_t> Coches() const
    {
        std::vector<int32_t> r;
        const TXiChoixAffichageLettreType& t = Fiche->TableModeles();
        for (int i = 1; i <= t.NombreLignes(); ++i)
            if (t.Ligne(i)->EstModele() && t.Ligne(i)->EstCoche)
                r.push_back(t.Ligne(i)->NumeroLettreType);
        return r;
    }
    int LigneModele(int32_t ANumero) const { return Fiche->TableModeles().LigneDuNumero(ANumero); }
    // The direct frame's row of a recipient's name or of a kind's title.
    int LigneDestinataire(const QString& ANom) const
    {
        TFrameOVChoixDestinataireDirect* cadre = Fiche->FrameChoixDestinataireDirect();
        for (int i = 1; i <= cadre->NombreLignes(); ++i) {
            const TObjetAffichageDestinataire* o = cadre->Ligne(i);
            if ((o->EstTitre() ? o->TexteTitre() : o->Destinataire()->Nom()) == ANom)
                return i;
        }
        return 0;
    }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiVide F;
    test::TMondePublipostageEssai M;
    test::TMondeActionsPublipostageEssai Actions;
    Possede<TInfosPublipostageOVCours> Cours;
    Possede<TFichePublipostage> Fiche;
    uint32_t Durand = 0, Martin = 0, Lea = 0, Tom = 0;
};

TEST_F(FichePublipostage, SansLettreTypeLisibleLesBoutonsSontInactifsEtLesCategoriesNommees)
{
    // Every template of the course run's kinds unreadable (the password letter is never one).
    M.Illisibles = {1, 2, 4};
    OuvrirCours();
    EXPECT_FALSE(Fiche->BtnApercu->isEnabled());
    EXPECT_FALSE(Fiche->BtnImprimer->isEnabled());
    EXPECT_TRUE(Fiche->ListeModeleCourrier->isHidden());
    EXPECT_FALSE(Fiche->LabelAucun->isHidden());
    EXPECT_EQ(Fiche->LabelAucun->text(), QStringLiteral("Aucune lettre type de la catégorie Divers."));

    // Two categories: the other text, the categories joined by ", ".
    TRunAbsencesEssai absences(F.Base);
    absences.SetChoixModelesIndirect(false);
    absences.AjouterCategoriesGenresDestinataires({G::GIM_Etudiant}, {C::CM_Divers});
    TFichePublipostage fiche(M);
    fiche.SetInfosPublipostageOV(&absences);
    EXPECT_EQ(fiche.LabelAucun->text(), QStringLiteral("Aucune lettre type des catégories Divers, Absence."));
    EXPECT_FALSE(fiche.BtnApercu->isEnabled());
}

TEST_F(FichePublipostage, UnModeleCocheParGenreJamaisDeLettreDeMotDePasse)
{
    OuvrirCours();
    const TXiChoixAffichageLettreType& t = Fiche->TableModeles();
    EXPECT_EQ(t.NombreModeles(), 3);
    EXPECT_EQ(LigneModele(3), 0);
    // Titles and sub-titles first, the teachers' templates by rank.
    ASSERT_EQ(t.NombreLignes(), 7);
    EXPECT_EQ(t.Ligne(1)->Libelle, QStringLiteral("Destinées aux enseignants"));
    EXPECT_EQ(t.Ligne(2)->Libelle, QStringLiteral("Divers"));
    EXPECT_EQ(t.Ligne(3)->NumeroLettreType, 2);
    EXPECT_EQ(t.Ligne(4)->NumeroLettreType, 1);
    EXPECT_EQ(t.Ligne(5)->Libelle, QStringLiteral("Destinées aux étudiants"));
    // The proposed templates ticked, one per kind; Preview and Print then offered.
    EXPECT_EQ(Coches(), (std::vector<int32_t>{1, 4}));
    EXPECT_TRUE(Fiche->BtnApercu->isEnabled());
    EXPECT_TRUE(Fiche->BtnImprimer->isEnabled());

    // Another teachers' template unticks the first; a title row does nothing.
    Fiche->CliquerModele(LigneModele(2));
    EXPECT_EQ(Coches(), (std::vector<int32_t>{2, 4}));
    Fiche->CliquerModele(1);
    EXPECT_EQ(Coches(), (std::vector<int32_t>{2, 4}));

    // Without the right to print, only the preview.
    M.Droit = false;
    Fiche->MiseAJourEtatBoutons();
    EXPECT_TRUE(Fiche->BtnApercu->isEnabled());
    EXPECT_FALSE(Fiche->BtnImprimer->isEnabled());
}

TEST_F(FichePublipostage, ChoixDirectDesDestinataires)
{
    OuvrirCours();
    TFrameOVChoixDestinataireDirect* cadre = Fiche->FrameChoixDestinataireDirect();
    ASSERT_NE(cadre, nullptr);
    EXPECT_FALSE(Fiche->PanelDestinataires->isHidden());
    // A title per kind, then its people.
    ASSERT_EQ(cadre->NombreLignes(), 6);
    EXPECT_EQ(cadre->Ligne(1)->TexteTitre(), QStringLiteral("Enseignant"));
    EXPECT_EQ(cadre->Ligne(4)->TexteTitre(), QStringLiteral("Etudiant"));

    // Unticking every teacher: the teachers' title empty, the letters go to the students only.
    cadre->CliquerLigne(LigneDestinataire(QStringLiteral("Durand")));
    EXPECT_EQ(cadre->Ligne(1)->EtatCocheTitre, E::ecGrise);
    cadre->CliquerLigne(LigneDestinataire(QStringLiteral("Martin")));
    EXPECT_EQ(cadre->Ligne(1)->EtatCocheTitre, E::ecToutDecoche);
    ASSERT_TRUE(Fiche->BtnApercuOuImprimerClick(false));
    EXPECT_EQ(M.NomsSortis, (QStringList{QStringLiteral("Bernard"), QStringLiteral("Thomas")}));
    // The e-mail options name the kinds present.
    EXPECT_EQ(Fiche->OptionsEmail().Destinataires, BitDestinataire(impDestEleve));

    // A click on the students' title unticks them all: nobody left.
    cadre->CliquerLigne(4);
    EXPECT_EQ(cadre->Ligne(4)->EtatCocheTitre, E::ecToutDecoche);
    M.Journal.clear();
    EXPECT_FALSE(Fiche->BtnApercuOuImprimerClick(false));
    EXPECT_EQ(M.Journal, (QStringList{QStringLiteral("Message:Aucun destinataire.|Publipostage impossible !")}));

    // And the teachers' title ticks them back.
    cadre->CliquerLigne(1);
    EXPECT_EQ(cadre->Ligne(1)->EtatCocheTitre, E::ecToutCoche);
    EXPECT_TRUE(cadre->Ligne(2)->Coche);
}

TEST_F(FichePublipostage, SortiesEtArchivage)
{
    struct TCas
    {
        const char* nom;
        bool apercu;
        bool faite;
        QStringList nonEnvoyes;
        TypeCiblePublipostage cible;
        TypeModeEmail mode;
        QStringList archives;
        int etiquettes; // -1: not offered
        // When the output failed: the letters that went out all the same.
        QStringList partisMalgreEchec;
    } const cas[] = {
        {"impression", false, true, {}, TypeCiblePublipostage::Imprimante, TypeModeEmail::impMail,
         {"Durand", "Martin", "Bernard", "Thomas"}, 4, {}},
        {"apercu annule", true, false, {}, TypeCiblePublipostage::Imprimante, TypeModeEmail::impMail, {}, -1, {}},
        {"mails seuls", false, true, {}, TypeCiblePublipostage::Email, TypeModeEmail::impMail,
         {"Durand", "Martin", "Bernard", "Thomas"}, -1, {}},
        // Only those without an address get paper, so only they get a label; a mail that failed
        // is neither archived nor counted as sent.
        {"mail sinon papier", false, true, {"Thomas"}, TypeCiblePublipostage::Email, TypeModeEmail::impMailSinonImprimer,
         {"Durand", "Martin", "Bernard"}, 3, {}},
        // A mail refused fails the output; the mails accepted before went out and are archived,
        // and no label follows a failed output.
        {"un mail refuse", false, false, {}, TypeCiblePublipostage::Email, TypeModeEmail::impMailSinonImprimer,
         {"Durand", "Bernard"}, -1, {"Durand", "Bernard"}},
    };
    for (const TCas& c : cas) {
        M.Etiquettes = true;
        M.Faite = c.faite;
        M.NonEnvoyes = c.nonEnvoyes;
        M.PartisMalgreEchec = c.partisMalgreEchec;
        M.ModeEmail = c.mode;
        M.Archives.clear();
        M.Etiquettees.clear();
        M.Journal.clear();
        OuvrirCours();
        Fiche->ChoisirCible(c.cible);
        EXPECT_EQ(Fiche->BtnApercuOuImprimerClick(c.apercu), c.faite) << c.nom;
        QStringList archives;
        for (const TLettreEnvoyeePublipostage& l : M.Archives)
            archives << l.NomDestinataire;
        EXPECT_EQ(archives, c.archives) << c.nom;
        EXPECT_EQ(M.Journal.join(QChar(' ')).contains(QStringLiteral("Confirmer:")), c.etiquettes >= 0) << c.nom;
        EXPECT_EQ(int(M.Etiquettees.size()), std::max(0, c.etiquettes)) << c.nom;
        EXPECT_EQ(M.Journal.contains(QStringLiteral("OptionsEmail")), c.cible == TypeCiblePublipostage::Email) << c.nom;
    }
    // An archived letter: its stream, template and recipient.
    ASSERT_FALSE(M.Archives.empty());
    EXPECT_EQ(M.Archives.front().Flux, QByteArray("lettre Durand"));
    EXPECT_EQ(M.Archives.front().NumeroLettreType, 1u);
    EXPECT_EQ(M.Archives.front().LibelleLettreType, QStringLiteral("Convocation"));
    EXPECT_EQ(M.Archives.front().NumeroDestinataire, Durand);
}

TEST_F(FichePublipostage, UneAbsenceEcriteAuxEtudiantsEtAuxParentsCompteUneFois)
{
    const uint32_t marc = ParentDe(QStringLiteral("Aubert"));
    M.Modeles.push_back({7, QStringLiteral("Relevé"), G::GIM_Etudiant, C::CM_Absence, true, 3});
    M.Modeles.push_back({8, QStringLiteral("Relevé parents"), G::GIM_Parent, C::CM_Absence, true, 4});
    TRunAbsencesEssai run(F.Base);
    run.Personnes = {{G::GIM_Etudiant, Lea, 7, {40, 41}}, {G::GIM_Parent, marc, 8, {40}}};
    TFichePublipostage fiche(M);
    fiche.SetInfosPublipostageOV(&run);
    // Templates from the data: no list, Preview offered at once.
    EXPECT_TRUE(fiche.PanelListeInfos->isHidden());
    EXPECT_TRUE(fiche.BtnApercu->isEnabled());
    ASSERT_TRUE(fiche.BtnApercuOuImprimerClick(false));
    EXPECT_EQ(M.Archives.size(), 2u);
    EXPECT_EQ(M.Compteurs, (std::map<uint32_t, int>{{40, 1}, {41, 1}}));
    EXPECT_EQ(M.Rafraichissements, 1);

    // The template of the data gone: nothing goes out.
    M.Illisibles = {7, 8};
    M.Journal.clear();
    EXPECT_FALSE(fiche.BtnApercuOuImprimerClick(false));
    EXPECT_EQ(M.Journal, (QStringList{QStringLiteral("Message:La lettre type choisie est introuvable.|Publipostage impossible !")}));
}

TEST_F(FichePublipostage, LOuvreurMontreLeDialogueSurLeRunEtRepondSonResultat)
{
    TDialoguePublipostageCourrier dialogue(M);
    QString titre;
    dialogue.Executer = [&titre](TFichePublipostage& AFiche) {
        titre = AFiche.Caption();
        return AFiche.BtnApercuOuImprimerClick(true);
    };
    TInfosPublipostageOVCours run(Actions);
    run.Init({1});
    run.RemplirDonnees();
    EXPECT_TRUE(dialogue.Ouvrir(run));
    EXPECT_EQ(titre, QStringLiteral("Envoi de courriers"));
    EXPECT_EQ(M.Sorties.size(), 1u);
    EXPECT_TRUE(M.Sorties.front().Apercu);
    // The label option is written back when the dialog goes.
    M.Etiquettes = true;
    {
        TFichePublipostage fiche(M);
        fiche.CocherEtiquettes(false);
    }
    EXPECT_FALSE(M.Etiquettes);
}

} // namespace
} // namespace orv
