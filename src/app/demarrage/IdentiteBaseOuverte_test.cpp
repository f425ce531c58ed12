// The teacher and student identity and the pick lists on a base the program opened: the program
// started on a copy of the reference base with the guest connected, a teacher of the test's own
// made in a committed transaction and selected in the teachers' list; the display form the
// program registered for "IDENTITE" of the teachers tab shows him, and an e-mail typed in the
// identity dialog over the program's world is in the base after "Valider", the other fields
// untouched; an e-mail the teachers service refuses is named in the summary with the service's
// reason, and so is an e-mail the students service refuses. The students' record shows its
// identity tab over the program's world; the letters and SMS of an identity view run the current
// display's mailing actions.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/identite/MondeIdentiteEleveProgramme.h"
#include "app/mondes/identite/MondeIdentiteProfesseurProgramme.h"
#include "app/mondes/identite/MondeListeEditionProgramme.h"
#include "app/testing/ServiceRemplaceEssai.h"
#include "business/services/ServicesRessources.h"
#include "business/testing/ServicesEssai.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/testing/ClicsEssai.h"
#include "data/acces/Enveloppes.h"
#include "data/testing/AccesEssai.h"
#include "platform/rtl/Exception.h"
#include "display/composition/ActionsPublipostage.h"
#include "display/composition/CompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "data/base/NetBaseTrans.h"
#include "domain/eleves/Eleve.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/fiche/FicheAffichageInfosEleve.h"
#include "screens/personnes/identite/FicheAffichageInfosEleveIdent.h"
#include "screens/personnes/identite/FicheAffichageInfosEleveIdentEdition.h"
#include "screens/personnes/identite/FicheAffichageInfosProfIdent.h"
#include "screens/personnes/identite/FicheAffichageInfosProfIdentEdition.h"
#include "screens/personnes/listes/ListeEdition.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <memory>
#include <utility>
#include <tuple>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A teacher of the test's own (first name "Essai"), made in a committed transaction and selected
// in the teachers' list; 0 when the base refused him.
uint32_t ProfesseurSelectionne(TNetBaseTrans& ANet, TBaseXiOV& ABase, const QString& ANom, const QString& AEmail)
{
    uint32_t prof = 0;
    {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        TypeRessource r;
        ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Professeur);
        r.Nom = ANom;
        r.Prenom = QStringLiteral("Essai");
        r.Email = AEmail;
        prof = ABase.XiRessource()->CreerCS(r);
        t->Commit();
    }
    TypeInfosListe& infos = SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)];
    infos.Selection = {};
    infos.NoElementSelectionne = prof;
    return prof;
}

} // namespace

TEST(IdentiteBaseOuverte, LaFicheEnseignantMontreLeProfesseurEtSonNouvelEMailEstEnregistre)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const uint32_t prof = ProfesseurSelectionne(ANet, ABase, QStringLiteral("IDENTITE"), QStringLiteral("ancien@exemple.fr"));
        ASSERT_NE(prof, 0u);
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);

        QWidget ecran;
        ecran.resize(700, 600);
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageInfosProfIdent::NomClasse), &ecran));
        auto* fiche = dynamic_cast<TFicheAffichageInfosProfIdent*>(cadre.get());
        ASSERT_NE(fiche, nullptr) << "l'affichage montre encore le cadre provisoire";
        fiche->setGeometry(ecran.rect());
        ecran.show();
        fiche->Actualiser();
        QCoreApplication::processEvents();
        EXPECT_EQ(fiche->ProfesseurAffiche(), prof);
        EXPECT_TRUE(fiche->LabelCivilite->text().contains(QStringLiteral("IDENTITE")))
            << fiche->LabelCivilite->text().toStdString();

        TMondeIdentiteProfesseurProgramme monde(ABase);
        // The country lists start with their empty line, then every country once.
        for (const TypeListeReference liste : {TypeListeReference::Nationalites, TypeListeReference::PaysParNom}) {
            const TListeReferences pays = monde.Liste(liste);
            ASSERT_FALSE(pays.empty());
            EXPECT_EQ(pays.front().Numero, 0u);
            EXPECT_EQ(pays.size(), size_t(ABase.XiPays()->NombreArticles()) + 1);
        }
        {
            TFicheAffichageInfosProfIdentEdition dialogue(monde);
            dialogue.show();
            ASSERT_EQ(dialogue.Professeur(), prof);
            test::TaperDansLaZone(*dialogue.EditEmail, QStringLiteral("nouveau@exemple.fr"));
            test::CliquerBouton(*dialogue.BtnValider);
        }
        TypeRessource apres;
        ASSERT_TRUE(ABase.XiRessource()->TryGet(prof, apres));
        EXPECT_EQ(apres.Email, QStringLiteral("nouveau@exemple.fr")) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(apres.Nom, QStringLiteral("IDENTITE"));
        EXPECT_EQ(apres.Prenom, QStringLiteral("Essai"));
        cadre.reset();
    });
}

// The teachers service refuses the e-mail typed in the identity dialog (a fake of that service
// stands in the open base's service list for the time of "Valider"): the summary shown once names
// the field with the service's reason after the kind's line; the telephone typed beside it was
// sent all the same.
TEST(IdentiteBaseOuverte, LaRaisonDuServiceQuiRefuseLEMailEstDansLeBilan)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    QStringList messages, operations;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const uint32_t prof = ProfesseurSelectionne(ANet, ABase, QStringLiteral("BILAN"), QString());
        ASSERT_NE(prof, 0u);

        TMondeIdentiteProfesseurProgramme monde(ABase);
        TFicheAffichageInfosProfIdentEdition dialogue(monde);
        dialogue.show();
        ASSERT_EQ(dialogue.Professeur(), prof);
        for (auto [champ, texte] : {std::pair{dialogue.EditEmail, QStringLiteral("refuse@exemple.fr")},
                                    std::pair{dialogue.EditTelephone, QStringLiteral("0102030405")}})
            test::TaperDansLaZone(*champ, texte);
        test::TServicesEssai faux;
        faux.Professeur->Levee = test::TypeLevee::Exception;
        faux.Professeur->OperationLevee = QStringLiteral("ModifierEmail");
        programme.Messages.clear();
        {
            const test::TServiceRemplaceEssai remplace(ABase, IServiceProfesseur::IID, *faux.Professeur);
            test::CliquerBouton(*dialogue.BtnValider);
        }
        messages = programme.Messages;
        operations = faux.Professeur->Operations();
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(verifie);
    EXPECT_EQ(operations, (QStringList{QStringLiteral("ModifierEmail"), QStringLiteral("ModifierTelephoneFixe")}));
    ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral(" | ")).toStdString();
    const QStringList lignes = messages.front().split(QLatin1Char('\n'));
    EXPECT_EQ(lignes.front(), QStringLiteral("Une modification a été refusée.")) << messages.front().toStdString();
    EXPECT_TRUE(lignes.back().endsWith(QStringLiteral(" : Service d'essai en échec"))) << messages.front().toStdString();
    EXPECT_FALSE(messages.front().contains(QStringLiteral("Le service a échoué sans donner de raison")));
}

// A place made, renamed and deleted through the pick list's model over the program's world: a
// duplicate is refused, the new place is the places table's current article.
TEST(IdentiteBaseOuverte, UnLieuCreeRenommeEtSupprimeDansLaListeDesLieux)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TMondeListeEditionProgramme monde(ABase);
        TListeEdition liste(monde, TypeGenreListeEdition::EditionLieuNaissance);
        const size_t avant = liste.Lignes().size();
        auto saisir = [](const QString& ATexte) {
            return [ATexte](int, QString& AResultat) {
                AResultat = ATexte;
                return true;
            };
        };
        ASSERT_TRUE(liste.Creer(saisir(QStringLiteral("Zzz Lieu Essai"))));
        ASSERT_EQ(liste.Lignes().size(), avant + 1);
        const uint32_t lieu = liste.Lignes()[size_t(liste.Selection())].Numero;
        EXPECT_EQ(ABase.XiLieu()->GetLibelle(lieu), QStringLiteral("Zzz Lieu Essai"));
        EXPECT_EQ(enveloppes::NumeroCourant(ABase, QStringLiteral("TXiLieu")), lieu);

        EXPECT_FALSE(liste.Creer(saisir(QStringLiteral("Zzz Lieu Essai"))));
        EXPECT_EQ(liste.Lignes().size(), avant + 1);

        EXPECT_TRUE(liste.Renommer(liste.Selection(), 0, QStringLiteral("Zzz Lieu Renomme")));
        EXPECT_EQ(ABase.XiLieu()->GetLibelle(lieu), QStringLiteral("Zzz Lieu Renomme"));

        EXPECT_TRUE(liste.Supprimer(liste.Selection()));
        EXPECT_FALSE(ABase.XiLieu()->Existe(lieu));
    });
}

// A student's identity dialog over the program's world: the first name typed is saved, a national
// number another student has is refused and named in the alert, the other change kept.
TEST(IdentiteBaseOuverte, LeNumeroNationalDUnAutreEtudiantEstRefuseEtNommeLePrenomEnregistre)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        uint32_t eleve = 0;
        uint32_t autre = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            for (auto [nom, numero, cree] : {std::tuple{QStringLiteral("IDENTITE UN"), QStringLiteral("NN-ESSAI-1"), &eleve},
                                             std::tuple{QStringLiteral("IDENTITE DEUX"), QStringLiteral("NN-ESSAI-2"), &autre}}) {
                TypeEleve e;
                ABase.XiEleve()->InitialiserArticle(e);
                e.Nom = nom;
                e.Prenom = QStringLiteral("Essai");
                e.NumeroNational = numero;
                *cree = ABase.XiEleve()->CreerCS(e);
            }
            t->Commit();
        }
        ASSERT_NE(eleve, 0u);
        ASSERT_NE(autre, 0u);
        TypeInfosListe& infos = SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)];
        infos.Selection = {};
        infos.NoElementSelectionne = eleve;

        TMondeIdentiteEleveProgramme monde(ABase);
        {
            TFicheAffichageInfosEleveIdentEdition dialogue(monde);
            dialogue.show();
            ASSERT_EQ(dialogue.Eleve(), eleve);
            test::TaperDansLaZone(*dialogue.EditPrenoms, QStringLiteral("Nouveau"));
            test::TaperDansLaZone(*dialogue.EditNumeroNational, QStringLiteral("NN-ESSAI-2"));
            test::CliquerBouton(*dialogue.BtnValider);
        }
        TypeEleve apres;
        ASSERT_TRUE(ABase.XiEleve()->TryGet(eleve, apres));
        EXPECT_EQ(apres.Prenom, QStringLiteral("Nouveau"));
        EXPECT_EQ(apres.NumeroNational, QStringLiteral("NN-ESSAI-1"));
        const QString messages = programme.Messages.join(QStringLiteral(" | "));
        EXPECT_TRUE(messages.contains(QStringLiteral("numéro national"))) << messages.toStdString();
        EXPECT_FALSE(messages.contains(QStringLiteral("droits"))) << messages.toStdString();
    });
}

namespace {

// A students service that refuses every e-mail with its own reason and takes the other changes.
class TServiceEleveRefusEmail : public test::TServiceEleveEssai
{
public:
    void ModifierEmail(uint32_t n, const QString& v) override
    {
        TServiceEleveEssai::ModifierEmail(n, v);
        throw EInvalidOperation(QStringLiteral("Adresse réservée au personnel"));
    }
};

} // namespace

// The students service refuses the e-mail typed in a student's identity dialog (a fake of that
// service stands in the open base's service list for the time of "Valider"): the summary shown
// once names the field with the service's reason; the first name typed beside it was sent.
TEST(IdentiteBaseOuverte, LaRaisonDuServiceQuiRefuseLEMailDeLEtudiantEstDansLeBilan)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    QStringList messages, operations;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        uint32_t eleve = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeEleve e;
            ABase.XiEleve()->InitialiserArticle(e);
            e.Nom = QStringLiteral("BILAN ELEVE");
            e.Prenom = QStringLiteral("Essai");
            eleve = ABase.XiEleve()->CreerCS(e);
            t->Commit();
        }
        ASSERT_NE(eleve, 0u);
        TypeInfosListe& infos = SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)];
        infos.Selection = {};
        infos.NoElementSelectionne = eleve;

        TMondeIdentiteEleveProgramme monde(ABase);
        TFicheAffichageInfosEleveIdentEdition dialogue(monde);
        dialogue.show();
        ASSERT_EQ(dialogue.Eleve(), eleve);
        for (auto [champ, texte] : {std::pair{dialogue.EditPrenoms, QStringLiteral("Nouveau")},
                                    std::pair{dialogue.EditEmail, QStringLiteral("refuse@exemple.fr")}})
            test::TaperDansLaZone(*champ, texte);
        const IPtr<TServiceEleveRefusEmail> faux = CreerPartage<TServiceEleveRefusEmail>();
        programme.Messages.clear();
        {
            const test::TServiceRemplaceEssai remplace(ABase, IServiceEleve::IID, *faux);
            test::CliquerBouton(*dialogue.BtnValider);
        }
        messages = programme.Messages;
        operations = faux->Journal;
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(verifie);
    ASSERT_EQ(operations.size(), 2) << operations.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(operations.filter(QStringLiteral("ModifierPrenom(")).size() == 1) << operations.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(operations.filter(QStringLiteral("ModifierEmail(")).size() == 1) << operations.join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral(" | ")).toStdString();
    const QStringList lignes = messages.front().split(QLatin1Char('\n'));
    EXPECT_EQ(lignes.front(), QStringLiteral("Une modification a été refusée.")) << messages.front().toStdString();
    EXPECT_TRUE(lignes.back().endsWith(QStringLiteral(" : Adresse réservée au personnel"))) << messages.front().toStdString();
    EXPECT_FALSE(messages.front().contains(QStringLiteral("sans donner de raison")));
}

namespace {

// A students service that refuses every change of sex of several students with its own reason.
class TServiceEleveRefusSexe : public test::TServiceEleveEssai
{
public:
    IPtr<IResultat> ModifierSexeTableau(const TTableauNumeros&, bool, TypeOptionOperationTableau) override
    {
        throw EInvalidOperation(QStringLiteral("Sexe verrouillé par l'établissement"));
    }
};

} // namespace

// The identity tab of the student record the program registered for "IDENTITE" of the students
// tab: one student selected shows him, and his consent to the letters about absences switched in
// the view is in the base; two students of different sex selected show the shared group, and
// "Masculin" chosen there makes both male in the base.
TEST(IdentiteBaseOuverte, LaVueIdentiteDeLaFicheEtudiantEcritSesChoixDansLaBase)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        uint32_t fille = 0;
        uint32_t garcon = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            for (auto [nom, feminin, cree] : {std::tuple{QStringLiteral("VUEIDENT FILLE"), true, &fille},
                                              std::tuple{QStringLiteral("VUEIDENT GARCON"), false, &garcon}}) {
                TypeEleve e;
                ABase.XiEleve()->InitialiserArticle(e);
                e.Nom = nom;
                e.Prenom = QStringLiteral("Essai");
                e.InfoNaissance.Sexe = feminin;
                e.DestinataireEnvoiInfo = false;
                *cree = ABase.XiEleve()->CreerCS(e);
            }
            t->Commit();
        }
        ASSERT_NE(fille, 0u);
        ASSERT_NE(garcon, 0u);
        DefinirGenreListeCourant(TypeGenreListe::GL_Eleve);
        TypeInfosListe& infos = SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)];
        infos.Selection = {};
        infos.NoElementSelectionne = fille;

        QWidget ecran;
        ecran.resize(700, 600);
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageInfosEleve::NomClasse), &ecran));
        auto* fiche = dynamic_cast<TFicheAffichageInfosEleve*>(cadre.get());
        ASSERT_NE(fiche, nullptr) << "l'affichage montre encore le cadre provisoire";
        // On show, as the program's window shows it, for the clicks to reach its controls.
        ecran.show();
        fiche->AfficherDansParent(&ecran);
        fiche->setGeometry(ecran.rect());
        fiche->Actualiser();
        QCoreApplication::processEvents();
        TFicheAffichageInfosEleveIdent* vue = fiche->InfosEleveIdent();
        ASSERT_NE(vue, nullptr) << "the identity tab is not the record's first";
        EXPECT_EQ(vue->EleveAffiche(), fille);
        EXPECT_TRUE(vue->LabelNom->text().contains(QStringLiteral("VUEIDENT FILLE"))) << vue->LabelNom->text().toStdString();

        test::CliquerBouton(*vue->ImgDestinataireAbsence);
        TypeEleve lu;
        ASSERT_TRUE(ABase.XiEleve()->TryGet(fille, lu));
        EXPECT_TRUE(lu.DestinataireEnvoiInfo) << programme.Messages.join(QStringLiteral(" | ")).toStdString();

        infos.Selection = {};
        infos.Selection.Ajouter(fille);
        infos.Selection.Ajouter(garcon);
        fiche->Actualiser();
        QCoreApplication::processEvents();
        vue = fiche->InfosEleveIdent();
        ASSERT_NE(vue, nullptr);
        ASSERT_TRUE(vue->GroupBoxIdentiteMultiSel->isVisibleTo(vue)) << vue->PuceTitreIdentite->text().toStdString();
        EXPECT_EQ(vue->CBBoxMultiSexe->ItemIndex(), -1) << "two students of different sex show no line";
        const int masculin = vue->CBBoxMultiSexe->findText(QStringLiteral("Masculin"));
        ASSERT_GE(masculin, 0);
        test::ChoisirDansLaListe(*vue->CBBoxMultiSexe, masculin);
        for (const uint32_t eleve : {fille, garcon}) {
            ASSERT_TRUE(ABase.XiEleve()->TryGet(eleve, lu));
            EXPECT_FALSE(lu.InfoNaissance.Sexe) << lu.Nom.toStdString();
        }

        // The students service refuses the change of both: the view tells its reason once and
        // the base keeps both students as they were.
        {
            const IPtr<TServiceEleveRefusSexe> faux = CreerPartage<TServiceEleveRefusSexe>();
            const test::TServiceRemplaceEssai remplace(ABase, IServiceEleve::IID, *faux);
            programme.Messages.clear();
            const int feminin = vue->CBBoxMultiSexe->findText(QStringLiteral("Féminin"));
            ASSERT_GE(feminin, 0);
            // Choosing the line runs the change once.
            test::ChoisirDansLaListe(*vue->CBBoxMultiSexe, feminin);
            ASSERT_EQ(programme.Messages.size(), 1) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
            EXPECT_TRUE(programme.Messages.front().contains(QStringLiteral("Sexe verrouillé par l'établissement")))
                << programme.Messages.front().toStdString();
        }
        for (const uint32_t eleve : {fille, garcon}) {
            ASSERT_TRUE(ABase.XiEleve()->TryGet(eleve, lu));
            EXPECT_FALSE(lu.InfoNaissance.Sexe) << lu.Nom.toStdString();
        }
        infos.Selection = {};
        infos.NoElementSelectionne = 0;
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
        cadre.reset();
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

namespace {

// The mailing screens' factory as the test gives it: the actions it made write their kind to
// the journal when run.
class TFabriquePublipostageIdentite : public IFabriqueActionsPublipostage
{
public:
    class TAction : public IActionPublipostage
    {
    public:
        TAction(QStringList& AJournal, QString AGenre) : FJournal(AJournal), FGenre(std::move(AGenre)) {}
        bool Active() const override { return true; }
        bool Traitement() override
        {
            FJournal << FGenre;
            return true;
        }

    private:
        QStringList& FJournal;
        QString FGenre;
    };

    Possede<IActionPublipostage> CreerActionCourrier(const TSXAffichage&) override
    {
        return FairePossede<TAction>(Journal, QStringLiteral("courrier"));
    }
    Possede<IActionPublipostage> CreerActionSMS(const TSXAffichage&) override
    {
        return FairePossede<TAction>(Journal, QStringLiteral("sms"));
    }
    Possede<IActionPublipostage> CreerActionEtiquette(const IActionPublipostage&) override { return nullptr; }
    QStringList Journal;
};

} // namespace

// The letters and SMS asked from an identity view run the mailing actions the mailing screens
// made for the current display; a display without them tells that they are not in this version.
TEST(IdentiteBaseOuverte, LesCourriersEtSMSDUneFicheLancentLesActionsDeLAffichage)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    QStringList journal;
    QStringList messagesSansActions;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(moteur);
        auto* composition = dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage());
        ASSERT_NE(composition, nullptr);
        TMondeIdentiteProfesseurProgramme monde(ABase);

        // Without the program's mailing factory the display has no action.
        composition->SetFabriquePublipostage(nullptr);
        (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"), false);
        (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.PROFESSEURS.IDENTITE"), false);
        QCoreApplication::sendPostedEvents();
        programme.Messages.clear();
        monde.Publipostage(TypePublipostageIdentite::SMS);
        messagesSansActions = programme.Messages;

        TFabriquePublipostageIdentite fabrique;
        composition->SetFabriquePublipostage(&fabrique);
        (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"), false);
        (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.PROFESSEURS.IDENTITE"), false);
        QCoreApplication::sendPostedEvents();
        monde.Publipostage(TypePublipostageIdentite::SMS);
        monde.Publipostage(TypePublipostageIdentite::Courrier);
        journal = fabrique.Journal;
        (void)moteur->PermuterSurAdresse(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"), false);
        composition->SetFabriquePublipostage(nullptr);
    });
    ASSERT_EQ(messagesSansActions.size(), 1);
    EXPECT_TRUE(messagesSansActions.front().contains(QStringLiteral("SMS"))) << messagesSansActions.front().toStdString();
    EXPECT_EQ(journal, (QStringList{QStringLiteral("sms"), QStringLiteral("courrier")}));
}
