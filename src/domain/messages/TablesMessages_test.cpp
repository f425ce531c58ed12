// The letter, SMS and mail templates and the sent letters over a small base that associates the
// kinds of persons with stand-in tables of teachers, students and parents.

#include "data/xi/ExceptionsXi.h"
#include "data/basexi/BaseXi.h"
#include "data/xi/PersistanceBidonPourIdentsAuto.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/MailType.h"
#include "domain/messages/SMSType.h"
#include "platform/rtl/Possede.h"
#include "values/types/DescripteurType.h"
#include "domain/messages/Module.h"
#include "domain/testing/RessourcesEssai.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace orv {
namespace {

// The message tables; the teachers are the resources table, students and parents small
// stand-ins until their tables exist; each is associated with its kind of
// TypeGenreIndividuMessage as the application's base does.


// A person of one of the three kinds: only what a reference needs.
struct TypePersonneMessageEssai
{
    uint32_t Ident = 0;
    QString Nom;

    static const TTypeInfo* TypeInfo()
    {
        // Built at the first call and kept until the program ends, so the tables may hold on to
        // the returned address.
        static const TTypeInfo ti =
            ORV_RECORD(TypePersonneMessageEssai, 8, ORV_CHAMP(TypePersonneMessageEssai, Ident, TypeInfoCardinal()),
                       ORV_CHAMP(TypePersonneMessageEssai, Nom, TypeInfoString()));
        return &ti;
    }
};

// Students and parents share one record type but need a table class each, so that the same row
// number can exist in both and only the kind tells them apart.
class TXiEtudiantsMessageEssai : public TXiClientServeur<TypePersonneMessageEssai>
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiEtudiantsMessageEssai, TXiClientServeur<TypePersonneMessageEssai>)
};
class TXiParentsMessageEssai : public TXiClientServeur<TypePersonneMessageEssai>
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiParentsMessageEssai, TXiClientServeur<TypePersonneMessageEssai>)
};

// A base whose own tables are created in InstancierTables; until that has run their pointers are
// null. The teachers' table comes from outside and is only pointed to, so its owner has to outlive
// this base.
class TBaseMessagesEssai : public TBaseXi
{
public:
    TBaseMessagesEssai(uint32_t ARang, TXiRessource* AEnseignants) : TBaseXi(ARang), Enseignants(AEnseignants) {}

    TXiRessource* Enseignants;
    TXiEtudiantsMessageEssai* Etudiants = nullptr;
    TXiParentsMessageEssai* Parents = nullptr;
    TXiFichierExterne* Fichiers = nullptr;
    TXiLettreTypeOV* LettresTypes = nullptr;
    TXiSMSTypeOV* SMSTypes = nullptr;
    TXiMailTypeOV* MailTypes = nullptr;
    TXiLettreEnvoyeeOV* LettresEnvoyees = nullptr;

    uint32_t Personne(TXiClientServeur<TypePersonneMessageEssai>* ATable, const char* ANom)
    {
        TypePersonneMessageEssai p{0, QString::fromUtf8(ANom)};
        return ATable->CreerCS(p);
    }
    // A row of the external files (no file on disk).
    uint32_t Fichier(uint32_t AGenre, const char* ANom)
    {
        // The values follow the declaration order of the record. The last two are the same for
        // every row, so rows differ only by kind and name.
        TypeFichierExterne f{0, AGenre, QString::fromUtf8(ANom), 1, QStringLiteral("0CC175B9C0F1B6A831C399E269772661")};
        return Fichiers->CreerCS(f);
    }

protected:
    void InstancierTables() override
    {
        // Creation order matters: the letter templates receive the Fichiers pointer, and the sent
        // letters receive both Fichiers and LettresTypes. A table moved above one it depends on
        // would be handed a null pointer.
        Etudiants = AjouterTable(FairePossede<TXiEtudiantsMessageEssai>());
        Parents = AjouterTable(FairePossede<TXiParentsMessageEssai>());
        Fichiers = AjouterTable(FairePossede<TXiFichierExterne>());
        LettresTypes = AjouterTable(FairePossede<TXiLettreTypeOV>(Fichiers));
        SMSTypes = AjouterTable(FairePossede<TXiSMSTypeOV>());
        MailTypes = AjouterTable(FairePossede<TXiMailTypeOV>());
        LettresEnvoyees = AjouterTable(FairePossede<TXiLettreEnvoyeeOV>(Fichiers, LettresTypes));
        // Runs after the last AjouterTable, because a table added later would be left without its
        // persistence object.
        for (int32_t i = 0; i < NombreTables(); ++i)
            Table(i)->SetPersistance(CreerPartage<TPersistanceBidonPourIdentsAuto>(Table(i)));
    }
    void InstancierInfoParGenre() override
    {
        // The pointers are read at this moment, so the tables must already exist. The numbers 0, 1
        // and 2 are the stored values of teacher, student and parent; a mismatch would check
        // references against the wrong table.
        InfoParGenre()->Declarer(TypeInfoGenreIndividuMessage(), 0, Enseignants);
        InfoParGenre()->Declarer(TypeInfoGenreIndividuMessage(), 1, Etudiants);
        InfoParGenre()->Declarer(TypeInfoGenreIndividuMessage(), 2, Parents);
    }
};


using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;

class TablesMessages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_domain_messages();
        FBase = TBaseXi::CreerBase<TBaseMessagesEssai>(0u, FRessources.Ressources.get());
    }

    // Returns the number of the new row. A refusal by the table comes out as its exception, which
    // lets tests wrap the call in EXPECT_THROW.
    uint32_t Lettre(const char* ALibelle, G AGenre, CM ACategorie, uint32_t AFichier, bool AParDefaut = false)
    {
        TypeLettreType l;
        l.Libelle = QString::fromUtf8(ALibelle);
        l._GenreDestinataire = EnumEnEntierStocke(AGenre);
        l._Categorie = EnumEnEntierStocke(ACategorie);
        l.NumeroFichierExterne = AFichier;
        l.ProposeeParDefaut = AParDefaut;
        return FBase->LettresTypes->CreerCS(l);
    }
    // The label takes part in two unique keys, with the kind and with the category, so a test must
    // vary both to reuse a label.
    uint32_t SMS(const char* ALibelle, G AGenre, CM ACategorie, bool AParDefaut = false)
    {
        TypeSMSType s;
        s.Libelle = QString::fromUtf8(ALibelle);
        s._GenreDestinataire = EnumEnEntierStocke(AGenre);
        s._Categorie = EnumEnEntierStocke(ACategorie);
        s.ProposeParDefaut = AParDefaut;
        return FBase->SMSTypes->CreerCS(s);
    }
    // Template and document stay 0, which a sent letter accepts, whereas a letter template must
    // name an existing document.
    uint32_t Envoi(G ADestinataireGenre, uint32_t ADestinataire, G ACibleGenre, uint32_t ACible, double ADate)
    {
        TypeLettreEnvoyee e;
        e._GenreDestinataire = EnumEnEntierStocke(ADestinataireGenre);
        e.NumeroDestinataire = ADestinataire;
        e._GenreCible = EnumEnEntierStocke(ACibleGenre);
        e.NumeroCible = ACible;
        e.DateEnvoi = ADate;
        return FBase->LettresEnvoyees->CreerCS(e);
    }

    // Declared before FBase so that it is destroyed after it: the base keeps a plain pointer to
    // the teachers' table owned here.
    test::TTablesRessourcesEssai FRessources;
    Possede<TBaseMessagesEssai> FBase;
};

TEST_F(TablesMessages, LettresTypesUniquesParLibelleEtDestinataire)
{
    const uint32_t f1 = FBase->Fichier(2, "absence.rtf");
    const uint32_t f2 = FBase->Fichier(2, "absence2.rtf");
    const uint32_t a = Lettre("Absence", G::GIM_Parent, CM::CM_Absence, f1);
    // The key is label and recipient kind with case ignored, so the different category and
    // document do not help.
    EXPECT_THROW(Lettre("ABSENCE", G::GIM_Parent, CM::CM_Divers, f2), EExceptionCreationImpossible);
    // The same label is free again under another recipient kind, even with an unchanged category.
    const uint32_t b = Lettre("Absence", G::GIM_Etudiant, CM::CM_Absence, f2);
    EXPECT_EQ(FBase->LettresTypes->NumeroArticleDeLibelleEtDestinataire(QStringLiteral("absence"), 2), a);
    // Searching by label alone crosses the kinds: a is for parents (2) and b for students (1), so
    // the rows do not come in kind order.
    EXPECT_EQ(FBase->LettresTypes->NumerosArticlesDeLibelle(QStringLiteral("Absence")), (std::vector<uint32_t>{a, b}));
    // The refused "ABSENCE" also named f2, yet only b is listed: a failed creation leaves no trace
    // in the reference index.
    EXPECT_EQ(FBase->LettresTypes->NumerosArticlesDeFichierExterneNumero(f2), (std::vector<uint32_t>{b}));
    // Its document is required.
    EXPECT_THROW(Lettre("Sans document", G::GIM_Parent, CM::CM_Divers, 0), EExceptionReferencementInvalide);
    // An unknown document number is refused with the same exception as 0.
    EXPECT_THROW(Lettre("Document absent", G::GIM_Parent, CM::CM_Divers, 99), EExceptionReferencementInvalide);
    // Template a still names f1, so the file row cannot go.
    EXPECT_THROW(FBase->Fichiers->DetruireCS(f1), EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(FBase->LettresTypes->GetLibelle(a), QStringLiteral("Absence"));
    EXPECT_EQ(FBase->LettresTypes->GetCategorie(a), 2);
    EXPECT_EQ(FBase->LettresTypes->GetGenreDestinataire(b), 1);
    // The getters take a row number and answer an absent row with an empty label or 0, without an
    // exception.
    EXPECT_EQ(FBase->LettresTypes->GetLibelle(99), QString());
    EXPECT_EQ(FBase->LettresTypes->GetCategorie(99), 0);
    EXPECT_EQ(FBase->LettresTypes->Categorie(FBase->LettresTypes->Get(a)), CM::CM_Absence);
}

TEST_F(TablesMessages, LettreTypePreexistanteVerrouillee)
{
    const uint32_t f = FBase->Fichier(2, "mdp.rtf");
    const uint32_t predefinie = Lettre("Mot de passe", G::GIM_Enseignant, CM::CM_MotDePasse, f);
    const uint32_t libre = Lettre("Libre", G::GIM_Enseignant, CM::CM_Divers, f);
    // The lock is set by row number after creation; the neighbouring row libre shows that it does
    // not spread.
    FBase->LettresTypes->AjouterPreExistants(predefinie);
    EXPECT_FALSE(FBase->LettresTypes->EstModifiable(predefinie));
    EXPECT_FALSE(FBase->LettresTypes->EstSupprimable(predefinie));
    EXPECT_TRUE(FBase->LettresTypes->EstModifiable(libre));
    EXPECT_TRUE(FBase->LettresTypes->EstSupprimable(libre));
    // Empties only the templates. The file row f survives, so the template created next can name
    // it again.
    FBase->LettresTypes->Vider();
    EXPECT_EQ(FBase->LettresTypes->NombreArticles(), 0u);
    const uint32_t nouvelle = Lettre("Mot de passe", G::GIM_Enseignant, CM::CM_MotDePasse, f);
    EXPECT_EQ(nouvelle, predefinie) << "the freed number is reused";
    // The new row has the number that was locked before, so this fails if emptying the table
    // forgets to clear the set of pre-existing numbers.
    EXPECT_TRUE(FBase->LettresTypes->EstModifiable(nouvelle));
    EXPECT_TRUE(FBase->LettresTypes->EstSupprimable(nouvelle));
}

TEST_F(TablesMessages, LettreTypeSuivanteParIdent)
{
    const uint32_t f = FBase->Fichier(2, "relance.rtf");
    const uint32_t relance = Lettre("Relance", G::GIM_Parent, CM::CM_Absence, f);
    // Read back after creation because the link to the next template goes by Ident, a value
    // distinct in role from the row number that CreerCS returns.
    TypeLettreType premiere = FBase->LettresTypes->Get(Lettre("Premier avis", G::GIM_Parent, CM::CM_Absence, f));
    // ModifierCS wants a row number, so the Ident is converted back before the row is changed.
    const uint32_t nPremiere = FBase->LettresTypes->IdentEnNumero(premiere.Ident);
    premiere.IdentLettreTypeSuivante = FBase->LettresTypes->Get(relance).Ident;
    premiere.DelaiLettreTypeSuivante = 8;
    FBase->LettresTypes->ModifierCS(nPremiere, premiere);
    EXPECT_EQ(FBase->LettresTypes->NumerosArticlesDeIdentLettreTypeSuivante(premiere.IdentLettreTypeSuivante),
              (std::vector<uint32_t>{nPremiere}));
    // Being named as the next template protects a row from deletion just as a reference by number
    // does.
    EXPECT_THROW(FBase->LettresTypes->DetruireCS(relance), EExceptionReferencementArticleSurSuppression);
    // No template has this Ident, so the change is refused: the reference is checked on
    // modification as well as on creation.
    premiere.IdentLettreTypeSuivante = 777;
    EXPECT_THROW(FBase->LettresTypes->ModifierCS(nPremiere, premiere), EExceptionReferencementInvalide);
}

TEST_F(TablesMessages, LettresTypesParDestinataireEtCategorie)
{
    const uint32_t enregistre = FBase->Fichier(2, "enregistre.rtf");
    // A document whose file is registered under another kind: not a template file.
    const uint32_t ailleurs = FBase->Fichier(3, "ailleurs.rtf");
    // "B" is created before "A" so that label order cannot be mistaken for number order.
    const uint32_t pB = Lettre("B relevé", G::GIM_Parent, CM::CM_Absence, enregistre);
    // The creation accepts a document of kind 3; it is AvecArticleNumero, further down, that
    // reports such a template as absent.
    const uint32_t pA = Lettre("A relevé", G::GIM_Parent, CM::CM_Absence, ailleurs, true);
    const uint32_t pDivers = Lettre("Divers", G::GIM_Parent, CM::CM_Divers, enregistre);
    const uint32_t pMdp = Lettre("Code", G::GIM_Parent, CM::CM_MotDePasse, enregistre);
    // "Code" already exists in this category for parents. Letter templates accept that, whereas
    // SMS templates refuse a label repeated within a category.
    const uint32_t e = Lettre("Code", G::GIM_Etudiant, CM::CM_MotDePasse, enregistre, true);
    TXiLettreTypeOV& t = *FBase->LettresTypes;

    // Rows are ordered by category and then by label: "Code", "Divers", "A relevé", "B relevé".
    // Label order alone would put "A relevé" first.
    EXPECT_EQ(t.NumerosArticlesGenreDestinataire(G::GIM_Parent), (std::vector<uint32_t>{pMdp, pDivers, pA, pB}));
    EXPECT_EQ(t.NumerosArticlesGenreDestinataireEtCategorie(G::GIM_Parent, CM::CM_Absence),
              (std::vector<uint32_t>{pA, pB}));
    // The result follows the stored category order, not the order in which the caller lists the
    // categories: the password template comes first although it is asked for last.
    EXPECT_EQ(t.NumerosArticlesGenreDestinataireEtCategories(G::GIM_Parent, {CM::CM_Absence, CM::CM_MotDePasse}),
              (std::vector<uint32_t>{pMdp, pA, pB}));
    // Kinds too come back in stored order, student (1) before parent (2), whatever the order of
    // the argument.
    EXPECT_EQ(t.NumerosArticlesGenresDestinataireEtCategories({G::GIM_Parent, G::GIM_Etudiant}, {CM::CM_MotDePasse}),
              (std::vector<uint32_t>{e, pMdp}));
    EXPECT_TRUE(t.NumerosArticlesGenreDestinataire(G::GIM_Enseignant).empty());

    // Offered by default but its document is not a registered template: not reported.
    EXPECT_FALSE(t.AvecArticleNumero(pA));
    EXPECT_TRUE(t.AvecArticleNumero(pB));
    // pA is the only one of the two offered by default, and its document is of kind 3, so it does
    // not count.
    EXPECT_FALSE(t.AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(G::GIM_Parent, CM::CM_Absence));
    EXPECT_TRUE(t.AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(G::GIM_Etudiant, CM::CM_MotDePasse));
    uint32_t n = 0;
    // On success the second argument receives the number of the file row, not that of a template
    // using it.
    EXPECT_TRUE(t.AvecNomFichier(QStringLiteral("enregistre.rtf"), n));
    EXPECT_EQ(n, enregistre);
    // The name exists, but under kind 3; the search considers only files registered as templates.
    EXPECT_FALSE(t.AvecNomFichier(QStringLiteral("ailleurs.rtf")));
    EXPECT_EQ(TXiLettreType::MakePathRelatifFichier(QStringLiteral("a.rtf")), QStringLiteral("a.rtf"));
    EXPECT_EQ(TXiLettreTypeOV::CheminCourrierApplication(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/Courrier"));
}

TEST_F(TablesMessages, NumeroDeArticleDesModeles)
{
    const uint32_t f = FBase->Fichier(2, "a.rtf");
    const uint32_t l = Lettre("Relevé", G::GIM_Parent, CM::CM_Absence, f);
    // The kind is left at 0, the teacher, while the row sought is for parents. It is still found,
    // since this lookup goes by label alone.
    TypeLettreType cherche;
    cherche.Libelle = QStringLiteral("RELEVÉ");
    EXPECT_EQ(FBase->LettresTypes->NumeroDeArticle(cherche), l);
    cherche.Libelle = QStringLiteral("Releve");
    EXPECT_EQ(FBase->LettresTypes->NumeroDeArticle(cherche), 0u) << "the index keeps accents apart";

    const uint32_t s = SMS("Rentrée", G::GIM_Enseignant, CM::CM_Divers);
    TypeSMSType sms;
    // For SMS templates the kind belongs to the key, so it must be set; the same label with the
    // parent kind finds nothing.
    sms._GenreDestinataire = EnumEnEntierStocke(G::GIM_Enseignant);
    sms.Libelle = QStringLiteral("rentrée");
    EXPECT_EQ(FBase->SMSTypes->NumeroDeArticle(sms), s);
    sms._GenreDestinataire = EnumEnEntierStocke(G::GIM_Parent);
    EXPECT_EQ(FBase->SMSTypes->NumeroDeArticle(sms), 0u);
}

TEST_F(TablesMessages, ModelesSMSEtMail)
{
    const uint32_t a = SMS("Rappel", G::GIM_Etudiant, CM::CM_Absence);
    // Another kind but the same category: the category-and-label key refuses it.
    EXPECT_THROW(SMS("Rappel", G::GIM_Parent, CM::CM_Absence), EExceptionCreationImpossible);
    // Another kind, another category: accepted.
    const uint32_t b = SMS("Rappel", G::GIM_Parent, CM::CM_Divers, true);
    // The category is new for this label, but kind and label already match b once case is ignored,
    // so the other unique key refuses it.
    EXPECT_THROW(SMS("RAPPEL", G::GIM_Parent, CM::CM_MotDePasse), EExceptionCreationImpossible);
    // The 2 is a recipient kind here, the parent, and a category in the next call, the absence;
    // hence b first and then a.
    EXPECT_EQ(FBase->SMSTypes->NumeroArticleDeDestinataireEtLibelle(2, QStringLiteral("rappel")), b);
    EXPECT_EQ(FBase->SMSTypes->NumeroArticleDeCategorieEtLibelle(2, QStringLiteral("Rappel")), a);
    EXPECT_EQ(FBase->SMSTypes->NumerosArticlesGenreDestinataireEtCategorie(G::GIM_Parent, CM::CM_Divers),
              (std::vector<uint32_t>{b}));
    EXPECT_TRUE(FBase->SMSTypes->AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(G::GIM_Parent, CM::CM_Divers));
    // Template a is the only one in this group and was created without being offered by default.
    EXPECT_FALSE(
        FBase->SMSTypes->AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(G::GIM_Etudiant, CM::CM_Absence));
    FBase->SMSTypes->AjouterPreExistants(a);
    EXPECT_FALSE(FBase->SMSTypes->EstModifiable(a));
    EXPECT_FALSE(FBase->SMSTypes->EstSupprimable(a));
    EXPECT_TRUE(FBase->SMSTypes->EstSupprimable(b));
    FBase->SMSTypes->Vider();
    // The row no longer exists; the answer depends only on the set of locked numbers, which
    // emptying the table has cleared.
    EXPECT_TRUE(FBase->SMSTypes->EstSupprimable(a));

    using CMM = TypeCategorieModeleMail;
    auto mail = [&](const char* ALibelle, CMM ACategorie) {
        TypeMailType m;
        m.Libelle = QString::fromUtf8(ALibelle);
        m._Categorie = EnumEnEntierStocke(ACategorie);
        return FBase->MailTypes->CreerCS(m);
    };
    const uint32_t zFiche = mail("Z fiche", CMM::CMM_FicheCours);
    const uint32_t aFiche = mail("A fiche", CMM::CMM_FicheCours);
    // The label of a mail template must be unique only within its category, so a second "Z fiche"
    // is accepted here.
    const uint32_t resa = mail("Z fiche", CMM::CMM_DemandeResa);
    EXPECT_THROW(mail("a FICHE", CMM::CMM_FicheCours), EExceptionCreationImpossible);
    // Label order again: "A fiche" comes first although it was created second.
    EXPECT_EQ(FBase->MailTypes->NumerosModeleMailDeCategorie(CMM::CMM_FicheCours),
              (std::vector<uint32_t>{aFiche, zFiche}));
    // The underscored form takes the stored integer directly; 1 is CMM_DemandeResa.
    EXPECT_EQ(FBase->MailTypes->_NumerosModeleMailDeCategorie(1), (std::vector<uint32_t>{resa}));
    EXPECT_TRUE(FBase->MailTypes->NumerosModeleMailDeCategorie(CMM::CMM_Divers).empty());
    EXPECT_EQ(FBase->MailTypes->NumeroArticleDeCategorieEtLibelle(1, QStringLiteral("z FICHE")), resa);
    EXPECT_EQ(FBase->MailTypes->Categorie(FBase->MailTypes->Get(resa)), CMM::CMM_DemandeResa);
}

TEST_F(TablesMessages, LettresEnvoyeesEntreDeuxDates)
{
    const uint32_t parent = FBase->Personne(FBase->Parents, "Durand");
    const double debut = 46000.0;
    const double fin = 46010.5;
    // Dates count in days, so one second is 1/86400. The letters just outside the range miss it by
    // that much, which checks that both bounds are inclusive.
    const double uneSeconde = 1.0 / 86400.0;
    const uint32_t avant = Envoi(G::GIM_Parent, parent, G::GIM_Parent, 0, debut - uneSeconde);
    const uint32_t auDebut = Envoi(G::GIM_Parent, parent, G::GIM_Parent, 0, debut);
    const uint32_t aLaFin = Envoi(G::GIM_Parent, parent, G::GIM_Parent, 0, fin);
    const uint32_t apres = Envoi(G::GIM_Parent, parent, G::GIM_Parent, 0, fin + uneSeconde);
    const uint32_t milieu = Envoi(G::GIM_Parent, parent, G::GIM_Parent, 0, debut + 3);
    // Recipient 0 names nobody, so no teacher has to be created for this row.
    const uint32_t autreGenre = Envoi(G::GIM_Enseignant, 0, G::GIM_Enseignant, 0, debut + 3);
    TXiLettreEnvoyeeOV& t = *FBase->LettresEnvoyees;
    // Unlike the sent SMS, letters between two dates come back in number order: aLaFin, at
    // 46010.5, precedes milieu, at 46003, because it was created first.
    EXPECT_EQ(t.NumerosArticlesGenreDestinataireEntreDeuxDates(G::GIM_Parent, debut, fin),
              (std::vector<uint32_t>{auDebut, aLaFin, milieu}));
    // Without bounds the same letters are listed by date, so milieu now comes before aLaFin.
    EXPECT_EQ(t.NumerosArticlesGenreDestinataire(G::GIM_Parent),
              (std::vector<uint32_t>{avant, auDebut, milieu, aLaFin, apres}));
    EXPECT_EQ(t.NumerosArticlesGenreDestinataire(G::GIM_Enseignant), (std::vector<uint32_t>{autreGenre}));
    EXPECT_TRUE(t.NumerosArticlesGenreDestinataireEntreDeuxDates(G::GIM_Etudiant, debut, fin).empty());
}

TEST_F(TablesMessages, LettresEnvoyeesReferencesParGenre)
{
    const uint32_t prof = FRessources.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    const uint32_t etudiant = FBase->Personne(FBase->Etudiants, "Petit");
    const uint32_t parent = FBase->Personne(FBase->Parents, "Petit père");
    // Number 1 exists in the three tables: the kind says which one is meant.
    ASSERT_EQ(prof, 1u);
    ASSERT_EQ(etudiant, 1u);
    ASSERT_EQ(parent, 1u);
    // Recipient and target differ in kind but share number 1, so a search mixing up the two pairs
    // of fields would return the wrong rows.
    const uint32_t auParent = Envoi(G::GIM_Parent, parent, G::GIM_Etudiant, etudiant, 46000);
    const uint32_t aLEtudiant = Envoi(G::GIM_Etudiant, etudiant, G::GIM_Etudiant, etudiant, 46001);
    const uint32_t auProf = Envoi(G::GIM_Enseignant, prof, G::GIM_Parent, parent, 46002);
    TXiLettreEnvoyeeOV& t = *FBase->LettresEnvoyees;
    EXPECT_EQ(t.NumerosArticlesDestinataireNumeroEtGenre(1, G::GIM_Parent), (std::vector<uint32_t>{auParent}));
    EXPECT_EQ(t.NumerosArticlesDestinataireNumeroEtGenre(1, G::GIM_Etudiant), (std::vector<uint32_t>{aLEtudiant}));
    // Both letters concern the student, whether sent to the parent or to the student.
    EXPECT_EQ(t.NumerosArticlesCibleNumeroEtGenre(1, G::GIM_Etudiant), (std::vector<uint32_t>{auParent, aLEtudiant}));
    EXPECT_EQ(t.NumerosArticlesCibleNumeroEtGenre(1, G::GIM_Parent), (std::vector<uint32_t>{auProf}));
    EXPECT_EQ(t.GenreCible(t.Get(auProf)), G::GIM_Parent);
    EXPECT_EQ(t.GenreDestinataire(t.Get(auProf)), G::GIM_Enseignant);

    // The person must exist in the table of its kind; 0 is allowed.
    EXPECT_THROW(Envoi(G::GIM_Parent, 2, G::GIM_Parent, 0, 46003), EExceptionReferencementInvalide);
    // The target is checked like the recipient: recipient 0 passes, but student 5 does not exist.
    EXPECT_THROW(Envoi(G::GIM_Enseignant, 0, G::GIM_Etudiant, 5, 46003), EExceptionReferencementInvalide);
    EXPECT_NE(Envoi(G::GIM_Enseignant, 0, G::GIM_Etudiant, 0, 46003), 0u);
    // A person letters name cannot be deleted; one of another kind with the same number can.
    EXPECT_THROW(FBase->Parents->DetruireCS(parent), EExceptionReferencementArticleSurSuppression);
    // No letter names this teacher, so the deletion below meets no reference.
    const uint32_t autreProf = FRessources.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Sans lettre"));
    EXPECT_NO_THROW(FBase->Enseignants->DetruireCS(autreProf));
}

TEST_F(TablesMessages, LettresEnvoyeesEtLeursDocuments)
{
    // The template's file is of kind 2 and the sent document of kind 3; AvecArticleNumero on the
    // sent letters tells them apart by that kind.
    const uint32_t modele = Lettre("Relevé", G::GIM_Parent, CM::CM_Absence, FBase->Fichier(2, "releve.rtf"));
    const uint32_t document = FBase->Fichier(3, "Durand releve.rtf");
    const uint32_t autreGenre = FBase->Fichier(2, "Durand autre.rtf");
    TypeLettreEnvoyee e;
    e.LibelleLettreType = QStringLiteral("Relevé");
    e._Categorie = 2;
    e._GenreDestinataire = 2;
    e.NumeroLettreType = modele;
    e.NumeroFichierExterne = document;
    const uint32_t n = FBase->LettresEnvoyees->CreerCS(e);
    // The second letter repeats the first except for its document and is accepted, so these fields
    // form no unique key.
    e.NumeroFichierExterne = autreGenre;
    const uint32_t m = FBase->LettresEnvoyees->CreerCS(e);
    TXiLettreEnvoyeeOV& t = *FBase->LettresEnvoyees;
    EXPECT_TRUE(t.AvecArticleNumero(n));
    EXPECT_FALSE(t.AvecArticleNumero(m)) << "a document of kind 2 is no sent letter";
    EXPECT_FALSE(t.AvecArticleNumero(99));
    // The search by template does not look at the document's kind, so m is listed here although
    // AvecArticleNumero reports it as absent.
    EXPECT_EQ(t.NumerosArticlesDeLettreTypeNumero(modele), (std::vector<uint32_t>{n, m}));
    EXPECT_EQ(t.NumerosArticlesDeFichierExterneNumero(document), (std::vector<uint32_t>{n}));
    // The label comes from the copy held by the letter, which the test filled in by hand; creating
    // the letter does not require reading it from the template.
    EXPECT_EQ(t.GetLibelle(n), QStringLiteral("Relevé"));
    EXPECT_EQ(t.GetCategorie(n), 2);
    EXPECT_EQ(t.GetGenreDestinataire(n), 2);
    EXPECT_EQ(t.GetLibelle(99), QString());
    EXPECT_EQ(t.Categorie(t.Get(n)), CM::CM_Absence);
    // Two letters still name the template, which blocks its deletion.
    EXPECT_THROW(FBase->LettresTypes->DetruireCS(modele), EExceptionReferencementArticleSurSuppression);
    // Template 42 does not exist. The document is still a valid row, so the refusal is due to the
    // template number alone.
    e.NumeroLettreType = 42;
    EXPECT_THROW(FBase->LettresEnvoyees->CreerCS(e), EExceptionReferencementInvalide);
}

} // namespace
} // namespace orv
