// The merge fields: which families a message offers, the insertion menu, the replacement of the
// tags of a template for one recipient, table alignment, the spell checker's ignore list, and
// the values of the fields over a small base.

#include "mail/rubriques/BaliseIgnore.h"
#include "mail/rubriques/FamillesRubriques.h"
#include "mail/rubriques/RubriquesMessageOV.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "mail/publipostage/DestinatairesPersonnes.h"
#include "mail/publipostage/InfosPublipostage.h"
#include "runtime/testing/TraductionsEssai.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>

#include <typeinfo>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using C = TypeCategorieMessage;
using MM = TypeMediaMessage;

// The tag's wording comes from the loaded language texts, so an expectation built with this names
// a key and survives a change of the French text. The texts must be loaded first, which the
// RubriquesOV fixture does.
QString Balise(const char* ACle)
{
    return TRubriqueItem::GetBaliseAInsererSimple(Txt_(QString::fromLatin1(ACle)));
}

// Records what a catalogue puts in a menu, one line per item.
class TMenuEssai : public IMenuRubriques
{
public:
    void AjouterTitre(const QString& ATitre) override { Lignes << QStringLiteral("titre ") + ATitre; }
    TElement AjouterSousMenu(const QString& ALibelle) override
    {
        Lignes << QStringLiteral("sous-menu ") + ALibelle;
        // Counts before answering, so handles start at 1 and never collide with 0, the top level.
        // In the expected lines "1:Nom" is an item of the first submenu and "0:Ville" one of the
        // top level.
        return ++FDernier;
    }
    void AjouterItem(TElement AParent, const QString& ALibelle, TRubriqueItem*) override
    {
        Lignes << QStringLiteral("%1:%2").arg(AParent).arg(ALibelle);
    }
    void AjouterSeparateur() override { Lignes << QStringLiteral("-"); }
    QStringList Lignes;

private:
    TElement FDernier = 0;
};

// The SMS job's way: every occurrence of the tag, case ignored, replaced by the value.
class TTexteEssai : public IBaliseInstanciable
{
public:
    explicit TTexteEssai(QString ATexte) : Texte(std::move(ATexte)) {}
    bool ChercheEtRemplaceBalise(TRubriqueItem& AItem) override
    {
        // Looked up before the replacement, which removes the tag and would make the answer false.
        const bool trouve = Texte.contains(AItem.BaliseAInserer(), Qt::CaseInsensitive);
        Texte.replace(AItem.BaliseAInserer(), AItem.GetValeur(), Qt::CaseInsensitive);
        return trouve;
    }
    QString Texte;
};

// A field whose value shows which tag was replaced and for whom: tag Nom with recipient 7 gives
// "<Nom:7>". The value has no « », so it cannot be taken for another tag. AFin marks a field meant
// for the end of the menu.
class TItemFixe : public TRubriqueItem
{
public:
    TItemFixe(TRubriques* R, const QString& S, const QString& L, const QString& B, bool AFin = false)
        : TRubriqueItem(R, S, L, B), FFin(AFin)
    {
    }
    QString GetValeur() const override
    {
        // Empty without a recipient, so a value can be asked for outside a replacement.
        return Destinataire() ? QStringLiteral("<%1:%2>").arg(Balise()).arg(Destinataire()->NumeroRessource()) : QString();
    }

protected:
    bool MenuFinInitial() const override { return FFin; }

private:
    bool FFin;
};

// A run that only carries the base the recipients need; it fills in no data, since the tests
// create their recipients by hand.
class TInfosEssai : public TInfosPublipostage
{
public:
    using TInfosPublipostage::TInfosPublipostage;
    void RemplirDonnees() override {}
};

// Checks how families turn into menu lines: fields sharing a submenu label are grouped within a
// family, a title appears only where one was set, and the end fields of all families are gathered
// after a single separator.
TEST(RubriquesCadre, RemplissageDuMenu)
{
    struct TCas
    {
        const char* Nom;
        bool AvecFin;
        QStringList Attendu;
    };
    // Both families use the label "Noms", yet each gets its own submenu: handle 1 holds Nom and
    // Prénom, handle 2 holds Nom B. Without end fields there is no separator either.
    const TCas cas[] = {
        {"sans champ de fin", false,
         {"0:Date", "titre A", "sous-menu Noms", "1:Nom", "1:Prénom", "0:Ville", "sous-menu Noms", "2:Nom B"}},
        {"avec champs de fin", true,
         {"0:Date", "titre A", "sous-menu Noms", "1:Nom", "1:Prénom", "0:Ville", "sous-menu Noms", "2:Nom B", "-",
          "0:Enveloppe A", "0:Enveloppe B"}},
    };
    for (const TCas& c : cas) {
        TRubriquesCourrier catalogue;
        auto* sansTitre = catalogue.AjouterFamille<TRubriques>();
        sansTitre->Ajouter<TItemFixe>(QString(), QStringLiteral("Date"), QStringLiteral("Date"));
        auto* a = catalogue.AjouterFamille<TRubriques>();
        a->SetTitreMenu(QStringLiteral("A"));
        a->Ajouter<TItemFixe>(QStringLiteral("Noms"), QStringLiteral("Nom"), QStringLiteral("NomA"));
        if (c.AvecFin) {
            // Placed between two fields of "Noms" on purpose: Prénom must still join submenu 1,
            // and this field must leave its place for the end of the menu.
            a->Ajouter<TItemFixe>(QString(), QStringLiteral("Enveloppe A"), QStringLiteral("EnvA"), true);
        }
        a->Ajouter<TItemFixe>(QStringLiteral("Noms"), QStringLiteral("Prénom"), QStringLiteral("PrenomA"));
        a->Ajouter<TItemFixe>(QString(), QStringLiteral("Ville"), QStringLiteral("VilleA"));
        auto* b = catalogue.AjouterFamille<TRubriques>();
        b->Ajouter<TItemFixe>(QStringLiteral("Noms"), QStringLiteral("Nom B"), QStringLiteral("NomB"));
        if (c.AvecFin) {
            b->Ajouter<TItemFixe>(QString(), QStringLiteral("Enveloppe B"), QStringLiteral("EnvB"), true);
        }
        // A fresh menu for each case, so that the handles start again at 1.
        TMenuEssai menu;
        catalogue.FillMenu(menu);
        EXPECT_EQ(menu.Lignes, c.Attendu) << c.Nom << ": " << menu.Lignes.join(QStringLiteral(" | ")).toStdString();
    }
}

// Follows one catalogue through the replacement for a recipient, the lookup of fields by tag name
// and the list of tags, with a tag holding a space and one ending in a dot as special cases.
TEST(RubriquesCadre, RemplacementDesBalisesPourUnDestinataire)
{
    TRubriquesCourrier catalogue;
    auto* f = catalogue.AjouterFamille<TRubriques>();
    f->Ajouter<TItemFixe>(QString(), QStringLiteral("Nom"), QStringLiteral("Nom"));
    f->Ajouter<TItemFixe>(QString(), QStringLiteral("Ville"), QStringLiteral("Ville."));

    QStringList traces;
    // Qt takes the message handler as a plain function pointer, so the lambda can capture nothing;
    // it reaches the local list through this static pointer.
    static QStringList* capture = nullptr;
    capture = &traces;
    const QtMessageHandler avant = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& AMessage) { capture->append(AMessage); });
    // The space brings a message, not a refusal: the field is added all the same and its tag «Nom
    // bis» appears in the list checked at the end.
    f->Ajouter<TItemFixe>(QString(), QStringLiteral("Bis"), QStringLiteral("Nom bis"));
    // Put back before the first ASSERT, which leaves the test on failure: the handler would
    // otherwise go on writing to a list that no longer exists.
    qInstallMessageHandler(avant);
    ASSERT_EQ(traces.size(), 1);
    EXPECT_EQ(traces[0], QStringLiteral("Les espaces sont interdits dans les noms de balises (correcteur ortho) Nom bis"));

    test::TBaseEssaiVide base;
    TInfosEssai run(base.Base);
    // No student 7 has to exist, as TItemFixe prints the number without looking anybody up.
    TDestinataireEtudiant d(&run, 7);
    TTexteEssai texte(QStringLiteral("«Nom», «nom» à «Ville.» «Inconnue»"));
    catalogue.InstancierBalises(texte, &d);
    EXPECT_EQ(texte.Texte, QStringLiteral("<Nom:7>, <Nom:7> à <Ville.:7> «Inconnue»")) << "an unknown tag stays";
    EXPECT_EQ(f->Item(0)->Destinataire(), nullptr) << "the recipient is set only during the call";

    QString v;
    EXPECT_FALSE(f->GetValeur(QStringLiteral("Inconnue"), v));
    // Answers whether the field exists, not whether it has a value: no recipient is set any more,
    // so TItemFixe gives an empty text here and the answer is still true.
    EXPECT_TRUE(f->GetValeur(QStringLiteral("Nom"), v));
    EXPECT_EQ(f->GetItem(QStringLiteral("nom")), nullptr) << "tag names match exactly";

    QStringList liste;
    catalogue.RemplirListeBalises(liste);
    // The tag ending in a dot is listed twice, whole and as «Ville without the dot and the closing
    // mark.
    EXPECT_EQ(liste, (QStringList{QStringLiteral("«Nom»"), QStringLiteral("«Ville.»"), QStringLiteral("«Ville"),
                                  QStringLiteral("«Nom bis»")}));
}

TEST(RubriquesCadre, AlignementDesTableauxEtTableaux2D)
{
    // Every character measures 2, which makes the expected padding easy to count by hand.
    const TLargeurTexte largeur = [](const QString& t) { return static_cast<int>(t.size()) * 2; };
    std::vector<QStringList> une = {{QStringLiteral("a")}, {QStringLiteral("bbb")}};
    TRubriqueItem::GetTableauTexteAligne(une, QLatin1Char(' '), 2, largeur);
    EXPECT_EQ(une[0][0], QStringLiteral("a")) << "one column: unchanged";

    std::vector<QStringList> deux = {{QStringLiteral("a"), QStringLiteral("x")},
                                     {QStringLiteral("bbb"), QStringLiteral("y")}};
    TRubriqueItem::GetTableauTexteAligne(deux, QLatin1Char('.'), 2, largeur);
    // The widest cell, "bbb", measures 6 and two dots of 2 bring it to 10; "a" measures 2 and
    // needs four dots to reach the same 10.
    EXPECT_EQ(deux[0][0], QStringLiteral("a...."));
    EXPECT_EQ(deux[1][0], QStringLiteral("bbb.."));
    EXPECT_EQ(deux[0][1], QStringLiteral("x")) << "the last column is never padded";

    std::vector<QStringList> nulle = {{QStringLiteral("a"), QStringLiteral("x")}, {QStringLiteral("bb"), QStringLiteral("y")}};
    // With every width 0, adding dots never brings a cell nearer to a target width, so a loop
    // waiting for that would not end. One dot is expected and the call must return.
    TRubriqueItem::GetTableauTexteAligne(nulle, QLatin1Char('.'), 1, [](const QString&) { return 0; });
    EXPECT_EQ(nulle[0][0], QStringLiteral("a.")) << "a fill of no width ends";

    TDefinitionTableau2D t;
    t.Init(2, 3);
    t.SetCellule(1, 2, QStringLiteral("z"));
    // Outside the 2 rows and 3 columns: the write is dropped without enlarging the table, and the
    // same cell then reads as empty.
    t.SetCellule(5, 5, QStringLiteral("hors"));
    EXPECT_EQ(t.Cellule(1, 2), QStringLiteral("z"));
    EXPECT_EQ(t.Cellule(5, 5), QString());
    // Two widths for three columns, so column 2 has none and answers 0.
    t.InitLargeursCols({10, 20});
    EXPECT_EQ(t.LargeurColonne(1), 20);
    EXPECT_EQ(t.LargeurColonne(2), 0);
}

// The program's French texts of the merge fields, read from the language file's source.
QHash<QString, QString> TextesRubriques()
{
    QHash<QString, QString> r;
    // The path starts from the folder named by the environment variable ORV_TEST_DATA, so the
    // tests need it set.
    QFile f(QDir(qEnvironmentVariable("ORV_TEST_DATA")).filePath(QStringLiteral("../../runtime/traduction/francais/Chaines.txt")));
    if (!f.open(QIODevice::ReadOnly)) {
        // An empty result is not reported here; the size check in SetUp turns it into a failure.
        return r;
    }
    for (const QString& ligne : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        // Only the first "=" separates key and text, so a text may itself contain the sign:
        // "k=a=b" is split into "k" and "a=b".
        const int egal = ligne.indexOf(QLatin1Char('='));
        if (ligne.startsWith(QLatin1String("RubriqueCourrierOV_")) && egal > 0) {
            // Trimming also drops the carriage return that splitting on the line feed leaves in a
            // file with Windows line ends.
            r.insert(ligne.left(egal), ligne.mid(egal + 1).trimmed());
        }
    }
    return r;
}

// Gives each test the real French texts and an empty base. A failed ASSERT in SetUp keeps the test
// body from running, so missing texts show up here and not as odd differences between values.
class RubriquesOV : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QHash<QString, QString> textes = TextesRubriques();
        ASSERT_GT(textes.size(), 100);
        ASSERT_TRUE(Traductions.Charger(textes));
        // Checks that Txt_ really finds a loaded text; with empty texts, different tags would look
        // alike and comparisons could pass for nothing.
        ASSERT_FALSE(Txt_(u"RubriqueCourrierOV_BaliseNomEle").isEmpty());
    }

    test::TTraductionsEssai Traductions;
    TContexteRubriques Contexte(bool AAdministrateur = false)
    {
        // The day is fixed, so the date field can be compared with 14/09/2026 whatever the clock
        // says. The flag is captured by value because the function outlives this call.
        return {F.Base, [AAdministrateur] { return AAdministrateur; }, [] { return QDate(2026, 9, 14); }};
    }
    // The classes of the families of a message, in catalogue order.
    std::vector<const std::type_info*> Familles(G AGenre, C ACategorie, MM AMedia)
    {
        TRubriquesMessageOV catalogue(Contexte());
        catalogue.Init(AGenre, ACategorie, AMedia);
        std::vector<const std::type_info*> r;
        for (int i = 0; i < catalogue.NombreRubriques(); ++i) {
            const TRubriques* famille = catalogue.Rubriques(i);
            // Dereferencing gives the family's actual class rather than TRubriques. The type_info
            // lives as long as the program, so the pointers stay good once the catalogue is gone.
            r.push_back(&typeid(*famille));
        }
        return r;
    }

    test::TBaseEssaiVide F;
};

// Compares the families of each kind of message with the expected classes, order included, then
// looks at what depends on the recipient kind or the medium inside the students' family.
TEST_F(RubriquesOV, FamillesParGenreCategorieEtSupport)
{
    const auto& gen = typeid(TRubriquesGeneriques);
    const auto& ens = typeid(TRubriquesEnseignants);
    const auto& etu = typeid(TRubriquesEtudiants);
    const auto& par = typeid(TRubriquesParents);
    const auto& abs = typeid(TRubriquesAbsences);
    struct TCas
    {
        G Genre;
        C Categorie;
        MM Media;
        std::vector<const std::type_info*> Attendu;
    };
    // The first two rows differ only by the category: Absence gives a parent both the students'
    // and the absence families. The CM_MotDePasse row shows that this category adds no family of
    // its own.
    const TCas cas[] = {
        {G::GIM_Parent, C::CM_Absence, MM::MM_Lettre, {&gen, &par, &etu, &abs}},
        {G::GIM_Parent, C::CM_Divers, MM::MM_Lettre, {&gen, &par}},
        {G::GIM_Enseignant, C::CM_MotDePasse, MM::MM_Lettre, {&gen, &ens}},
        {G::GIM_Etudiant, C::CM_Absence, MM::MM_SMS, {&gen, &etu, &abs}},
        {G::GIM_Etudiant, C::CM_Divers, MM::MM_SMS, {&gen, &etu}},
    };
    for (const TCas& c : cas) {
        const auto familles = Familles(c.Genre, c.Categorie, c.Media);
        // An ASSERT, since the loop below indexes both lists with the same number.
        ASSERT_EQ(familles.size(), c.Attendu.size()) << int(c.Genre) << " " << int(c.Categorie);
        for (size_t i = 0; i < familles.size(); ++i) {
            // Compares the type_info objects, not their addresses: the language does not promise a
            // single address for each type.
            EXPECT_EQ(*familles[i], *c.Attendu[i]) << int(c.Genre) << " " << int(c.Categorie) << " #" << i;
        }
    }

    TRubriquesMessageOV lettre(Contexte());
    lettre.Init(G::GIM_Parent, C::CM_Absence, MM::MM_Lettre);
    const TRubriques* propre = lettre.GetRubriques();
    ASSERT_NE(propre, nullptr);
    EXPECT_EQ(typeid(*propre), typeid(TRubriquesParents));
    const TRubriques* eleves = lettre.FindRubriquesFromClassRubriques<TRubriquesEtudiants>();
    ASSERT_NE(eleves, nullptr);
    EXPECT_EQ(eleves->GetItem(QStringLiteral("ElevNomAdresseEnv")), nullptr) << "the envelope only for a student";
    // Init rebuilds the families, so propre and eleves, found before this line, are not to be used
    // after it.
    lettre.Init(G::GIM_Etudiant, C::CM_Divers, MM::MM_Lettre);
    const TRubriqueItem* env = lettre.GetRubriques()->GetItem(QStringLiteral("ElevNomAdresseEnv"));
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(env->TypeBalise(), EnumTypeBalise::TB_EnveloppeFenetre);
    EXPECT_TRUE(env->MenuFin());
    // The envelope information holds the tag of the name field, to be replaced later, and not a
    // person's name.
    EXPECT_EQ(lettre.GetRubriques()->GetInfosEnveloppeAdresse().Nom, Balise("RubriqueCourrierOV_BaliseNomEle"));

    TRubriquesMessageSMS sms(Contexte());
    sms.Init(G::GIM_Etudiant, C::CM_Divers, MM::MM_SMS);
    // In an SMS the students' family shrinks to a single field, title, first name and name
    // together.
    ASSERT_EQ(sms.GetRubriques()->NombreRubriqueItem(), 1);
    EXPECT_EQ(sms.GetRubriques()->Item(0)->BaliseAInserer(), Balise("RubriqueCourrierOV_BaliseCivPrenomNomEle"));
    EXPECT_EQ(sms.Rubriques(0)->Item(0)->Libelle(), QStringLiteral("Date du jour d'envoi"));
}

// The identifier and password tags must be known to the spell checker although no message offers
// them. The first list is built without any Init, since ConstruireBaliseIgnore needs only the
// medium.
TEST_F(RubriquesOV, LaListeAIgnorerTientLesIdentifiantsQuAucunCatalogueNOffre)
{
    TRubriquesMessageOV catalogue(Contexte());
    const Possede<TBaliseIgnore> ignore = catalogue.ConstruireBaliseIgnore();
    const QString mdp = Balise("RubriqueCourrierOV_BaliseMotDePasseProf");
    EXPECT_TRUE(ignore->Contient(mdp));
    EXPECT_TRUE(ignore->Contient(Balise("RubriqueCourrierOV_IdentifiantEtu")));
    EXPECT_TRUE(ignore->Contient(Balise("RubriqueCourrierOV_BaliseListeAbs")));
    // Only the students' envelope field is left out, because it exists for a student recipient
    // alone; the teachers' one on the next line is listed.
    EXPECT_FALSE(ignore->Contient(QStringLiteral("«ElevNomAdresseEnv»")));
    EXPECT_TRUE(ignore->Contient(QStringLiteral("«ProfNomAdresseEnv»")));
    // Goes through the nine pairs of recipient kind and category, CM_MotDePasse included, to show
    // that the password tag is offered by none of them.
    for (G g : {G::GIM_Enseignant, G::GIM_Etudiant, G::GIM_Parent}) {
        for (C c : {C::CM_MotDePasse, C::CM_Divers, C::CM_Absence}) {
            catalogue.Init(g, c, MM::MM_Lettre);
            QStringList balises;
            catalogue.RemplirListeBalises(balises);
            EXPECT_FALSE(balises.contains(mdp)) << int(g) << " " << int(c);
        }
    }
    // "Cher " takes 5 characters, so the known tag starts at position 5. ExecuteIgnore answers the
    // length to skip from a position, or 0 when no known tag starts there, as with «Rien» or the
    // plain word at 0.
    const QString texte = QStringLiteral("Cher ") + mdp.toUpper() + QStringLiteral(" et «Rien»");
    EXPECT_EQ(ignore->ExecuteIgnore(texte, 5), mdp.size()) << "a known tag in other letter case";
    EXPECT_EQ(ignore->ExecuteIgnore(texte, texte.indexOf(QStringLiteral("«Rien"))), 0);
    EXPECT_EQ(ignore->ExecuteIgnore(texte, 0), 0);
    EXPECT_TRUE(ignore->ExecuteWordIgnorePostCheck(mdp));

    TRubriquesMessageSMS sms(Contexte());
    EXPECT_TRUE(sms.ConstruireBaliseIgnore()->Contient(QStringLiteral("«MatiereAbs»")));
    // The medium is set by the constructor, so the SMS list differs without an Init: it keeps
    // «MatiereAbs» but not the tag of the list of absences.
    EXPECT_FALSE(sms.ConstruireBaliseIgnore()->Contient(Balise("RubriqueCourrierOV_BaliseListeAbs")));
}

// Creates one teacher, one student and one parent, then reads fields through whole catalogues,
// except the passwords, which no catalogue offers and which are read from families built by hand.
TEST_F(RubriquesOV, ValeursDesChamps)
{
    TBaseXiOV& b = *F.Base;
    TInfosEssai run(&b);
    TypeRessource r;
    b.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Professeur);
    r.Nom = QStringLiteral("Durand");
    r.Code = QStringLiteral("DUR");
    r.Prenom = QStringLiteral("Paul");
    r.Adresse.Adresse1 = QStringLiteral("3 rue Haute");
    r.Adresse.Adresse4 = QStringLiteral("Bât. C");
    r.MotDePasse = QStringLiteral("secret");
    r.TauxOccupation1 = 0;
    r.TauxOccupation2 = 120;
    const uint32_t prof = b.XiRessource()->CreerCS(r);
    TypeEleve e;
    b.XiEleve()->InitialiserArticle(e);
    e.Nom = QStringLiteral("Bernard");
    e.Prenom = QStringLiteral("Léa");
    const uint32_t lea = b.XiEleve()->CreerCS(e);
    TypeResponsable p;
    b.XiResponsable()->InitialiserArticle(p);
    p.Nom = QStringLiteral("Bernard");
    p.TelephonePortable.Numero = QStringLiteral("06 12 34 56 78");
    const uint32_t parent = b.XiResponsable()->CreerCS(p);

    // The template is nothing but the tag, so what remains is the value. A field missing from the
    // catalogue would leave the tag in place, so expecting an empty text also proves that the
    // field is offered.
    auto valeur = [&](TRubriquesMessageOV& ACatalogue, TDestinataire& AD, const char* ACle) {
        TTexteEssai t(Balise(ACle));
        ACatalogue.InstancierBalises(t, &AD);
        return t.Texte;
    };

    TRubriquesMessageOV lettre(Contexte(false));
    lettre.Init(G::GIM_Enseignant, C::CM_Divers, MM::MM_Lettre);
    TDestinataireEnseignant d(&run, prof);
    EXPECT_EQ(valeur(lettre, d, "RubriqueCourrierOV_BaliseAdressesProf"), QStringLiteral("3 rue Haute Bât. C"));
    EXPECT_EQ(valeur(lettre, d, "RubriqueCourrierOV_BaliseNomProf"), QStringLiteral("Durand"));
    EXPECT_EQ(valeur(lettre, d, "RubriqueCourrierOV_BaliseDate"), QStringLiteral("14/09/2026"));
    EXPECT_EQ(valeur(lettre, d, "RubriqueCourrierOV_BaliseOccAnnTOProf"), QString()) << "rate 0";
    // Only the percent sign is checked, not the figure; the line before shows that a rate of 0
    // gives no text at all, not even "0%".
    EXPECT_EQ(valeur(lettre, d, "RubriqueCourrierOV_BaliseOccPerTOProf").right(1), QStringLiteral("%"));

    // School year: across two calendar years, and within one.
    b.ParametresTemps()->SetPremiereDate(TDateTime::DepuisQDate(QDate(2026, 8, 31)));
    EXPECT_EQ(valeur(lettre, d, "RubriqueCourrierOV_BaliseAnnee"), QStringLiteral("2026-2027"));
    b.ParametresTemps()->SetPremiereDate(TDateTime::DepuisQDate(QDate(2027, 1, 1)));
    // The second year is not simply the first plus one: a start on 1 January 2027 stays within
    // 2027.
    EXPECT_EQ(valeur(lettre, d, "RubriqueCourrierOV_BaliseAnnee"), QStringLiteral("2027-2027"));

    // Passwords: in clear for an administrator of the profile, else one "*" a character.
    TRubriquesMessageOV admin(Contexte(true));
    // The catalogue passed in supplies the context, and with it the administrator's right; that is
    // the only difference between the two families.
    TRubriquesMotDePasse mdp(&lettre, G::GIM_Enseignant);
    TRubriquesMotDePasse mdpAdmin(&admin, G::GIM_Enseignant);
    // The recipient is set by hand, as InstancierBalises only reaches the families of its own
    // catalogue. Item 0 is the identifier and item 1 the password.
    mdp.Item(1)->SetDestinataire(&d);
    mdpAdmin.Item(1)->SetDestinataire(&d);
    EXPECT_EQ(mdp.Item(1)->GetValeur(), QStringLiteral("******"));
    EXPECT_EQ(mdpAdmin.Item(1)->GetValeur(), QStringLiteral("secret"));
    mdp.Item(0)->SetDestinataire(&d);
    EXPECT_EQ(mdp.Item(0)->GetValeur(), QStringLiteral("DUR")) << "identifier kind 0: the code";

    // A parent's student field names the student of its context; without one it names nobody,
    // though the parent's number is also a student's (each table numbers its own people).
    TRubriquesMessageOV parents(Contexte());
    parents.Init(G::GIM_Parent, C::CM_Absence, MM::MM_Lettre);
    TDestinataireResponsable* avec = TDestinataireResponsable::Creer(run, parent, lea);
    TDestinataireResponsable* sans = TDestinataireResponsable::Creer(run, parent);
    // Guards the cases below: with different numbers, a parent's number wrongly used as a
    // student's would find nobody, and the empty texts would prove nothing.
    ASSERT_EQ(parent, lea);
    EXPECT_EQ(valeur(parents, *avec, "RubriqueCourrierOV_BalisePrenomEle"), QStringLiteral("Léa"));
    EXPECT_EQ(valeur(parents, *sans, "RubriqueCourrierOV_BalisePrenomEle"), QString());
    EXPECT_EQ(valeur(parents, *sans, "RubriqueCourrierOV_BalisePromotions"), QString());
    TRubriquesMessageOV eleves(Contexte());
    eleves.Init(G::GIM_Etudiant, C::CM_Divers, MM::MM_Lettre);
    TDestinataireEtudiant etudiant(&run, lea);
    EXPECT_EQ(valeur(eleves, etudiant, "RubriqueCourrierOV_BalisePrenomEle"), QStringLiteral("Léa")) << "a student's own";
    EXPECT_EQ(valeur(parents, *avec, "RubriqueCourrierOV_BalisePortablePar"), QStringLiteral("06 12 34 56 78"));
    // No parent 999 was created: the fields must come out empty rather than fail.
    TDestinataireResponsable* autre = TDestinataireResponsable::Creer(run, 999);
    EXPECT_EQ(valeur(parents, *autre, "RubriqueCourrierOV_BaliseNomPar"), QString()) << "no such parent";
    EXPECT_EQ(valeur(parents, *autre, "RubriqueCourrierOV_BaliseListeAbs"), QString()) << "no absence context";
}

} // namespace
} // namespace orv
