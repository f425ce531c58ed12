// The mails of a mailing built from each resource's documents: who receives which documents, in
// which type of recipient, under which subject and document names; the address helpers.

#include "printing/cibleemail/GestionnaireEmailRessource.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "printing/cibleemail/testing/EnvoiCourrielsEnregistreur.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreRessourceGrilleImp;
using D = TypeDestinataireEmailImp;

// Common starting point of the tests: a small timetable base, two teachers and two students with
// addresses, every kind of recipient available, and PDF as the document type. No kind is chosen
// and the address book starts empty, so a test names its own recipients.
// TGestionnaireEmailRessource holds references to the base, the options and the book, so these
// members must live as long as the object a test builds on them.
class GestionnaireEmailEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Adresse(F.Durand, QStringLiteral("durand@lycee.fr"));
        Adresse(F.Martin, QStringLiteral("martin@lycee.fr"));
        Alice = EleveAvecAdresse(QStringLiteral("Alice"), QStringLiteral("alice@lycee.fr"));
        Bob = EleveAvecAdresse(QStringLiteral("Bob"), QStringLiteral("bob@lycee.fr"));
        Options.DestinatairesDisponibles = TousLesDestinataires;
        Options.Documents = impTypePDF;
    }
    // The whole record is read, changed and written back, so the resource's other fields keep
    // their values.
    void Adresse(uint32_t ARessource, const QString& AAdresse)
    {
        TypeRessource r = F.Base->XiRessource()->Get(ARessource);
        r.Email = AAdresse;
        F.Base->XiRessource()->ModifierCS(ARessource, r);
    }
    uint32_t EleveAvecAdresse(const QString& ANom, const QString& AAdresse)
    {
        const uint32_t e = F.Eleve(ANom);
        TypeEleve eleve = F.Base->XiEleve()->Get(e);
        eleve.Email = AAdresse;
        F.Base->XiEleve()->ModifierCS(e, eleve);
        return e;
    }
    // One PDF per resource, named after it.
    void Documents(TGestionnaireEmailRessource& AG, std::initializer_list<uint32_t> ARessources)
    {
        // The number is put in both the bytes and the name, so a test can tell whose document a
        // mail carries: resource 7 gets the bytes "%PDF-7" under the name "R7.pdf".
        for (const uint32_t r : ARessources)
            AG.AjouterPieceJointeDeRessource(r, QByteArray("%PDF-") + QByteArray::number(r), QStringLiteral("R%1.pdf").arg(r),
                                             QStringLiteral(".pdf"));
    }
    static std::vector<D> Types(const TCourrielImp& ACourrier)
    {
        std::vector<D> t;
        for (const TDestinataireCourrielImp& d : ACourrier.Destinataires)
            t.push_back(d.Type);
        return t;
    }

    test::TBaseGrillesEssai F;
    test::TImprimanteEssai Imprimante;
    // Built from Imprimante, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    TOptionsEmailOV Options{Imprimante};
    std::map<QString, QString> Carnet;
    test::TEnvoiCourrielsEnregistreur Envoi;
    uint32_t Alice = 0, Bob = 0;
};

// The same mailing runs once with hidden copy and once without. Both mails have at least two
// candidates (two students; two teachers and a room), so the setting decides the type of their
// recipients both times.
TEST_F(GestionnaireEmailEssai, ClasseAuxEnseignantsEtAuxEtudiantsDeuxCourriers)
{
    for (const bool cachee : {true, false}) {
        // The reset brings the count of questions back to its start for the second pass. It has to
        // come before CopieCachee is set, since it replaces the whole object.
        Envoi = {};
        Envoi.CopieCachee = cachee;
        Options.SetDestinataires(TypeEmailDestinatairesImp(BitDestinataire(impDestEleve) | BitDestinataire(impDestProfesseur)));
        Options.SetTextesDeDestinataire(impDestEleve, QStringLiteral("Pour les étudiants"), {}, {});
        Options.SetTextesDeDestinataire(impDestProfesseur, QStringLiteral("Pour les enseignants"), {}, {});
        // A room among the chosen teachers is no teacher: it counts as a candidate, gets nothing.
        Options.TableRessourceProfsSelectionnes[F.Classe6A] = {F.Durand, F.Martin, F.Salle101};
        Options.TableRessourceEleves[F.Classe6A] = {Alice, Bob};
        // A new object for each pass: the question is asked once per mailing, so only a new
        // mailing takes the second answer into account.
        TGestionnaireEmailRessource g(*F.Base, Options, G::ClasseImp, Carnet);
        Documents(g, {F.Classe6A});
        ASSERT_TRUE(g.ConstruireCourriers(Envoi));
        const std::vector<TCourrielImp>& c = g.Courriers();
        // Fatal on failure, because the lines below index both mails; the streamed value tells
        // which pass failed.
        ASSERT_EQ(c.size(), 2u) << cachee;
        // Students first, then teachers, each with the texts of its kind and the class's PDF.
        EXPECT_EQ(c[0].GenreDestinataire, impDestEleve);
        EXPECT_EQ(c[0].Sujet, QStringLiteral("Pour les étudiants"));
        EXPECT_EQ(c[1].GenreDestinataire, impDestProfesseur);
        EXPECT_EQ(c[1].Sujet, QStringLiteral("Pour les enseignants"));
        // One expected type serves both mails, as a single answer covers the whole mailing.
        const D type = cachee ? D::EnCopieCachee : D::Direct;
        EXPECT_EQ(Types(c[0]), (std::vector<D>{type, type}));
        EXPECT_EQ(Types(c[1]), (std::vector<D>{type, type}));
        // Recipients follow the order of the chosen list, where Durand comes first.
        EXPECT_EQ(c[1].Destinataires[0].Adresse, QStringLiteral("durand@lycee.fr"));
        // The documents belong to the class, not to a kind of recipient, so both mails carry the
        // same PDF.
        for (const TCourrielImp& m : c) {
            ASSERT_EQ(m.Pieces.size(), 1u);
            EXPECT_EQ(m.Pieces[0].Contenu, QByteArray("%PDF-") + QByteArray::number(F.Classe6A));
        }
        // The settings are asked once a mailing.
        EXPECT_EQ(Envoi.Questions, 1);
        EXPECT_TRUE(g.Ressources().empty()) << "documents dropped once the mails are built";
    }
}

// Hidden copy is switched on, yet a single candidate stays under the threshold of two: the
// recipient is direct and the user is asked nothing.
TEST_F(GestionnaireEmailEssai, UnSeulCandidatEnDirectSansQuestion)
{
    Options.SetDestinataires(BitDestinataire(impDestProfesseur));
    Options.TableRessourceProfsSelectionnes[F.Classe6A] = {F.Durand};
    Envoi.CopieCachee = true;
    TGestionnaireEmailRessource g(*F.Base, Options, G::ClasseImp, Carnet);
    Documents(g, {F.Classe6A});
    ASSERT_TRUE(g.ConstruireCourriers(Envoi));
    ASSERT_EQ(g.Courriers().size(), 1u);
    EXPECT_EQ(Types(g.Courriers()[0]), std::vector<D>{D::Direct});
    EXPECT_EQ(Envoi.Questions, 0);
}

// An unset CopieCachee plays the user who cancels. Two students are needed here, since a mail with
// one candidate would never ask the question.
TEST_F(GestionnaireEmailEssai, ReglagesAnnulesRienNEstConstruit)
{
    Options.SetDestinataires(BitDestinataire(impDestEleve));
    Options.TableRessourceEleves[F.Classe6A] = {Alice, Bob};
    Envoi.CopieCachee = std::nullopt;
    TGestionnaireEmailRessource g(*F.Base, Options, G::ClasseImp, Carnet);
    Documents(g, {F.Classe6A});
    EXPECT_FALSE(g.ConstruireCourriers(Envoi));
    EXPECT_TRUE(g.Courriers().empty());
    // Zero and not an unset value: with no mail built there is nothing to send, which differs from
    // a batch cancelled while sending.
    EXPECT_EQ(g.EnvoyerTout(Envoi), 0);
    EXPECT_TRUE(Envoi.Recus.empty());
}

TEST_F(GestionnaireEmailEssai, AutresAdressesConnuesDuCarnetSeulement)
{
    Carnet = {{QStringLiteral("cpe@lycee.fr"), QStringLiteral("CPE")}, {QStringLiteral("dir@lycee.fr"), QStringLiteral("Direction")}};
    Options.SetDestinataires(BitDestinataire(impDestAutre));
    // The text holds spaces around an address, an address the book lacks and a trailing separator.
    // Of these only the first address may come through, trimmed; with the hidden one below, two
    // recipients remain.
    Options.SetAdressesParType(D::Direct, QStringLiteral(" cpe@lycee.fr ; inconnu@lycee.fr;"));
    Options.SetAdressesParType(D::EnCopieCachee, QStringLiteral("dir@lycee.fr"));
    TGestionnaireEmailRessource g(*F.Base, Options, G::ProfesseurImp, Carnet);
    Documents(g, {F.Durand, F.Martin});
    ASSERT_TRUE(g.ConstruireCourriers(Envoi));
    // One mail a resource, each to the known other addresses only, under the book's names.
    ASSERT_EQ(g.Courriers().size(), 2u);
    for (const TCourrielImp& c : g.Courriers()) {
        EXPECT_EQ(c.GenreDestinataire, impDestAutre);
        ASSERT_EQ(c.Destinataires.size(), 2u);
        EXPECT_EQ(c.Destinataires[0].Adresse, QStringLiteral("cpe@lycee.fr"));
        EXPECT_EQ(c.Destinataires[0].Nom, QStringLiteral("CPE"));
        // The type is that of the field the address was typed in, so one mail can mix direct and
        // hidden recipients.
        EXPECT_EQ(c.Destinataires[0].Type, D::Direct);
        EXPECT_EQ(c.Destinataires[1].Adresse, QStringLiteral("dir@lycee.fr"));
        EXPECT_EQ(c.Destinataires[1].Type, D::EnCopieCachee);
    }
    EXPECT_EQ(g.Courriers()[0].NumeroRessource, F.Durand);
    EXPECT_EQ(g.Courriers()[1].NumeroRessource, F.Martin);
}

// Follows one tag through subject, introduction and document names, and checks that each kind of
// document lands in its own list of the mail.
TEST_F(GestionnaireEmailEssai, BaliseEnseignantDansLeSujetEtNomsDesDocuments)
{
    const QString balise = TImpBalise::GetTexteBaliseType(TypeImpBalise::BaliseImpNomProfesseur);
    Options.SetDestinataires(BitDestinataire(impDestProfesseur));
    Options.Documents = TypeExtensionsDocument(impTypePDF | impTypeICAL | impTypeMHTML);
    Options.ApercuDansEditeur = true;
    Options.SetTextesDeDestinataire(impDestProfesseur, QStringLiteral("Emploi du temps de ") + balise,
                                    QStringLiteral("Bonjour ") + balise + QStringLiteral(",\n<voir> & cordialement"),
                                    QStringLiteral("EDT ") + balise);
    TGestionnaireEmailRessource g(*F.Base, Options, G::ProfesseurImp, Carnet);
    for (const uint32_t r : {F.Durand, F.Martin}) {
        // The first document of a resource returns false because its list did not exist yet; the
        // three calls after it return true.
        EXPECT_FALSE(g.AjouterImagesDeRessource(r, QByteArray("png1"), std::nullopt, QStringLiteral("p1.png"), QStringLiteral("L1"),
                                                QStringLiteral(".png")));
        // The body image is unset and the printable one given, which sends this page to
        // ImagesImprimables instead of ImagesCorps.
        EXPECT_TRUE(g.AjouterImagesDeRessource(r, std::nullopt, QByteArray("imp1"), QStringLiteral("p1.mhtml"), {},
                                               QStringLiteral(".mhtml")));
        EXPECT_TRUE(g.AjouterPieceJointeDeRessource(r, "pdf", QStringLiteral("x.pdf"), QStringLiteral(".pdf")));
        EXPECT_TRUE(g.AjouterPieceJointeDeRessource(r, "ics", QStringLiteral("x.ics"), QStringLiteral(".ics")));
    }
    ASSERT_TRUE(g.ConstruireCourriers(Envoi));
    ASSERT_EQ(g.Courriers().size(), 2u);
    for (const TCourrielImp& c : g.Courriers()) {
        // A teacher's replaced name is the name followed by the first name when there is one, so
        // comparing with Nom alone relies on teachers without a first name.
        const QString nom = F.Base->XiRessource()->Get(c.NumeroRessource).Nom;
        EXPECT_EQ(c.Sujet, QStringLiteral("Emploi du temps de ") + nom);
        // The single line feed of the text comes out as "<br>" and CR LF. The typed "<voir>" is
        // escaped but the added "<br>" is not, so the escaping has to happen before the breaks are
        // inserted.
        EXPECT_EQ(c.IntroductionHtml, QStringLiteral("Bonjour ") + nom + QStringLiteral(",<br>\r\n&lt;voir&gt; &amp; cordialement"));
        ASSERT_EQ(c.ImagesCorps.size(), 1u);
        EXPECT_EQ(c.ImagesCorps[0].Legende, QStringLiteral("L1"));
        EXPECT_TRUE(c.ImagesCorps[0].Ajuster);
        ASSERT_EQ(c.ImagesImprimables.size(), 1u);
        EXPECT_EQ(c.NomVersionImprimable, QStringLiteral("EDT ") + nom + QStringLiteral(".mhtml"));
        ASSERT_EQ(c.Pieces.size(), 2u);
        // The name given with the document, "x.pdf", gives way to the text chosen for the kind of
        // recipient; only the extension is carried over, so the PDF and the calendar file stay
        // distinct.
        EXPECT_EQ(c.Pieces[0].Nom, QStringLiteral("EDT ") + nom + QStringLiteral(".pdf"));
        EXPECT_EQ(c.Pieces[1].Nom, QStringLiteral("EDT ") + nom + QStringLiteral(".ics"));
        EXPECT_EQ(c.Pieces[1].TypeMime, QStringLiteral("text/calendar"));
    }
    // Each teacher's mail counts once, and the addresses come out in the order the resources got
    // their documents.
    EXPECT_EQ(g.EnvoyerTout(Envoi), 2);
    EXPECT_EQ(Envoi.Adresses(), (QStringList{QStringLiteral("durand@lycee.fr"), QStringLiteral("martin@lycee.fr")}));
}

// An address made of spaces counts as none, because addresses are trimmed before they are tested.
// Martin has a document but nobody to receive it, so no mail is built for him.
TEST_F(GestionnaireEmailEssai, EnseignantSansAdresseSansCourrier)
{
    Adresse(F.Martin, QStringLiteral("   "));
    Options.SetDestinataires(BitDestinataire(impDestProfesseur));
    TGestionnaireEmailRessource g(*F.Base, Options, G::ProfesseurImp, Carnet);
    Documents(g, {F.Durand, F.Martin});
    ASSERT_TRUE(g.ConstruireCourriers(Envoi));
    ASSERT_EQ(g.Courriers().size(), 1u);
    EXPECT_EQ(g.Courriers()[0].NumeroRessource, F.Durand);
}

// Both sides of the limit: 230 characters are cut to 200 and get "...", which with ".pdf" makes
// four dots in a row, while exactly 200 characters stay whole.
TEST(GestionnaireEmailRessource, NomPieceJointeCoupeA200)
{
    const QString long230(230, u'a');
    const QString nom = TGestionnaireEmailRessource::NomPieceJointe(long230, QStringLiteral(".pdf"));
    EXPECT_EQ(nom, QString(200, u'a') + QStringLiteral("....pdf"));
    EXPECT_EQ(TGestionnaireEmailRessource::NomPieceJointe(QString(200, u'b'), QStringLiteral(".ics")),
              QString(200, u'b') + QStringLiteral(".ics"));
}

TEST(GestionnaireEmailRessource, AdressesExtraitesUneAUne)
{
    QString texte = QStringLiteral(" a@x.fr ;b@x.fr;; c@x.fr ");
    QStringList lues;
    // Each call takes one address and its separator off the text, so the loop ends once the last
    // address, which has no separator, is taken. The doubled ";" yields an empty address, which
    // callers have to expect.
    while (!texte.isEmpty())
        lues << TGestionnaireEmailRessource::ExtraireEmail(texte);
    EXPECT_EQ(lues, (QStringList{QStringLiteral("a@x.fr"), QStringLiteral("b@x.fr"), QString(), QStringLiteral("c@x.fr")}));
    struct TCas
    {
        QString Texte, Attendu;
    };
    // CR LF must count as one break: replacing its two characters separately would give ";;" and
    // so an empty address between the two.
    const TCas cas[] = {
        {QStringLiteral("a@x.fr\r\nb@x.fr"), QStringLiteral("a@x.fr;b@x.fr")},
        {QStringLiteral("a@x.fr\nb@x.fr\rc@x.fr"), QStringLiteral("a@x.fr;b@x.fr;c@x.fr")},
        {QStringLiteral("a@x.fr"), QStringLiteral("a@x.fr")},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TGestionnaireEmailRessource::RemplacerRCParDelimiteur(c.Texte), c.Attendu);
    EXPECT_EQ(TGestionnaireEmailRessource::TexteEnHtml(QStringLiteral("\"a\" < b\r\n& c")),
              QStringLiteral("\"a\" &lt; b<br>\r\n&amp; c"));
}

} // namespace
} // namespace orv
