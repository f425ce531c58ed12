// The e-mail options: which printed resources are mailed or printed for every purpose, mode and
// kind of resource; the print tags replaced by each resource's names; the options tree written
// and read back under "OptionsEMail.".

#include "printing/cibleemail/OptionsEmailOV.h"

#include "core/proprietes/Proprietes.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreRessourceGrilleImp;
using M = TypeModeEmail;
using C = TypeCibleEmail;

// One bit per kind, so Eleves is 1, Profs 2, Salles 4, Parents 8 and Autres 16. Joining two with |
// gives an int, which the cases cast back to the mask type.
constexpr TypeEmailDestinatairesImp Eleves = BitDestinataire(impDestEleve);
constexpr TypeEmailDestinatairesImp Profs = BitDestinataire(impDestProfesseur);
constexpr TypeEmailDestinatairesImp Salles = BitDestinataire(impDestResponsableSalle);
constexpr TypeEmailDestinatairesImp Parents = BitDestinataire(impDestResponsableEtudiant);
constexpr TypeEmailDestinatairesImp Autres = BitDestinataire(impDestAutre);

// The data behind every expected answer below: Durand and Alice have an address, Martin, Bob and
// Carole have none, Salle101 has two and Labo none. Giving one of them an address, or taking one
// away, changes rows of the purpose table.
class OptionsEmailOVEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AdresseRessource(F.Durand, QStringLiteral("durand@lycee.fr"));
        Alice = F.Eleve(QStringLiteral("Alice"));
        Bob = F.Eleve(QStringLiteral("Bob"));
        Carole = F.Eleve(QStringLiteral("Carole"));
        // The student is copied, changed and stored back; without ModifierCS the address would
        // stay in the local copy and Alice would count as unreachable.
        TypeEleve a = F.Base->XiEleve()->Get(Alice);
        a.Email = QStringLiteral("alice@lycee.fr");
        F.Base->XiEleve()->ModifierCS(Alice, a);
        // Alice's enrolment is what lets the tag test find a class name for her. Carole is
        // enrolled nowhere, since she is only used as a single student.
        F.Inscrire(Alice, F.Classe6A);
        F.Inscrire(Bob, F.Classe6A);
        // Bob's mother receives his information (without an address); Carole's father does not.
        ParentDe(Bob, QStringLiteral("Mère de Bob"), true);
        ParentDe(Carole, QStringLiteral("Père de Carole"), false);
        TypeRessource s = F.Base->XiRessource()->Get(F.Salle101);
        // A room keeps its addresses in a field of its own, apart from the Email used for
        // teachers, and may hold several in one text.
        s.EmailResponsable = QStringLiteral("gardien@lycee.fr; cpe@lycee.fr");
        F.Base->XiRessource()->ModifierCS(F.Salle101, s);
    }
    // Reads the whole record before changing it, so that storing it back keeps the other fields of
    // the resource.
    void AdresseRessource(uint32_t ARessource, const QString& AAdresse)
    {
        TypeRessource r = F.Base->XiRessource()->Get(ARessource);
        r.Email = AAdresse;
        F.Base->XiRessource()->ModifierCS(ARessource, r);
    }
    // Creates the parent first because the link to the student needs the number CreerCS returns.
    // No address is set here, so the parents differ only by name and by whether they receive the
    // information.
    void ParentDe(uint32_t AEleve, const QString& ANom, bool ADestinataire)
    {
        TypeResponsable r;
        F.Base->XiResponsable()->InitialiserArticle(r);
        r.Nom = ANom;
        r.DestinataireEnvoiInfo = ADestinataire;
        const uint32_t parent = F.Base->XiResponsable()->CreerCS(r);
        TypeRelationEleveResponsable lien;
        F.Base->XiRelationEleveResponsable()->InitialiserArticle(lien);
        lien.NumeroEleve = AEleve;
        lien.NumeroResponsable = parent;
        lien.Niveau = 1;
        (void)F.Base->XiRelationEleveResponsable()->CreerCS(lien);
    }

    test::TBaseGrillesEssai F;
    test::TImprimanteEssai Imprimante;
    uint32_t Alice = 0, Bob = 0, Carole = 0;
};

// Each row sets one choice of kinds and one mode, then asks about the same resource for the three
// purposes. Martin, who has no address, is not mailed but gets a paper copy under
// impMailSinonImprimer, and gets neither under impMail. With only the other addresses chosen he is
// mailed all the same, and no paper copy is made even in the double mode.
TEST_F(OptionsEmailOVEssai, RessourceATraiterParButModeEtGenre)
{
    struct TCas
    {
        // Printed when an expectation fails, to tell which row it was.
        const char* Nom;
        TypeEmailDestinatairesImp Destinataires;
        M Mode;
        G Genre;
        uint32_t Ressource;
        // With the class's teachers chosen: none, Durand (an address), Martin (none).
        int32_t ProfsClasse;
        // The expected answers, in the order of the three checks in the loop. The last is true in
        // every row: neither the mode nor the kinds chosen hold back a plain print.
        bool Mail, ImpressionMail, Impression;
    };
    const uint32_t durand = F.Durand, martin = F.Martin, classe = F.Classe6A, salle = F.Salle101, labo = F.Labo;
    const TCas cas[] = {
        {"enseignant avec adresse", Profs, M::impMailSinonImprimer, G::ProfesseurImp, durand, 0, true, false, true},
        {"enseignant sans adresse", Profs, M::impMailSinonImprimer, G::ProfesseurImp, martin, 0, false, true, true},
        {"enseignant sans adresse, mail seul", Profs, M::impMail, G::ProfesseurImp, martin, 0, false, false, true},
        {"enseignant avec adresse, double", Profs, M::impImprimerDoubleMail, G::ProfesseurImp, durand, 0, true, true, true},
        {"classe, enseignant choisi avec adresse", Profs, M::impMailSinonImprimer, G::ClasseImp, classe, 1, true, false, true},
        {"classe, enseignant choisi sans adresse", Profs, M::impMailSinonImprimer, G::ClasseImp, classe, 2, false, true, true},
        {"classe, aucun enseignant choisi", Profs, M::impMailSinonImprimer, G::ClasseImp, classe, 0, false, false, true},
        {"classe, étudiants (Alice a une adresse)", Eleves, M::impMailSinonImprimer, G::ClasseImp, classe, 0, true, true, true},
        {"classe, enseignant sans adresse puis étudiants", TypeEmailDestinatairesImp(Profs | Eleves), M::impMailSinonImprimer,
         G::ClasseImp, classe, 2, true, true, true},
        {"salle avec responsables", Salles, M::impMailSinonImprimer, G::SalleImp, salle, 0, true, false, true},
        {"salle sans responsable", Salles, M::impMailSinonImprimer, G::SalleImp, labo, 0, false, true, true},
        {"étudiante avec adresse", Eleves, M::impMailSinonImprimer, G::EleveImp, Alice, 0, true, false, true},
        {"étudiant sans adresse", Eleves, M::impMailSinonImprimer, G::EleveImp, Bob, 0, false, true, true},
        {"étudiant, parent destinataire", TypeEmailDestinatairesImp(Eleves | Parents), M::impMailSinonImprimer, G::EleveImp,
         Bob, 0, true, true, true},
        {"étudiante, parent non destinataire", TypeEmailDestinatairesImp(Eleves | Parents), M::impMailSinonImprimer, G::EleveImp,
         Carole, 0, false, true, true},
        {"autres seulement", Autres, M::impMailSinonImprimer, G::ProfesseurImp, martin, 0, true, false, true},
        {"autres seulement, double", Autres, M::impImprimerDoubleMail, G::ProfesseurImp, martin, 0, true, false, true},
        {"autres et enseignant sans adresse", TypeEmailDestinatairesImp(Autres | Profs), M::impMailSinonImprimer, G::ProfesseurImp,
         martin, 0, true, true, true},
        {"groupe", Profs, M::impMailSinonImprimer, G::GroupeImp, durand, 0, false, false, true},
    };
    for (const TCas& c : cas) {
        // New options for each row, so that teachers chosen for the class in one row cannot change
        // the answer of the next.
        TOptionsEmailOV o(Imprimante);
        o.SetDestinataires(c.Destinataires);
        o.Mode = c.Mode;
        // With 0 the class has no entry at all in the table, which is not the same as an empty
        // list. That row expects neither a mail nor a paper copy.
        if (c.ProfsClasse == 1)
            o.TableRessourceProfsSelectionnes[classe] = {durand};
        if (c.ProfsClasse == 2)
            o.TableRessourceProfsSelectionnes[classe] = {martin};
        // Counts for the class rows that choose the students. Alice has an address and Bob has
        // none, so the class is both mailed, for her, and printed, for him.
        o.TableRessourceEleves[classe] = {Alice, Bob};
        const uint32_t r = c.Ressource;
        EXPECT_EQ(o.RessourceATraiter(*F.Base, r, c.Genre, C::impCiblePourEmail), c.Mail) << c.Nom;
        EXPECT_EQ(o.RessourceATraiter(*F.Base, r, c.Genre, C::impCiblePourImpressionMail), c.ImpressionMail) << c.Nom;
        EXPECT_EQ(o.RessourceATraiter(*F.Base, r, c.Genre, C::impCiblePourImpression), c.Impression) << c.Nom;
    }
}

// Needs no data from the base: the answer depends on the trimmed address and the purpose alone.
// Blanks around an address do not matter, and an address made of blanks counts as empty.
TEST_F(OptionsEmailOVEssai, AdresseConvientSelonLeBut)
{
    EXPECT_TRUE(AdresseConvient(QStringLiteral(" a@b.fr "), C::impCiblePourEmail));
    EXPECT_FALSE(AdresseConvient(QStringLiteral("   "), C::impCiblePourEmail));
    EXPECT_TRUE(AdresseConvient(QStringLiteral("  "), C::impCiblePourImpressionMail));
    EXPECT_FALSE(AdresseConvient(QStringLiteral("a@b.fr"), C::impCiblePourImpressionMail));
    // The empty address that suits a paper copy is refused here, so the purpose decides before the
    // address does.
    EXPECT_FALSE(AdresseConvient(QString(), C::impCiblePourImpression));
}

TEST_F(OptionsEmailOVEssai, BalisesRemplaceesParRessource)
{
    // The tags are asked of TImpBalise instead of being spelled out, so the test holds if their
    // wording changes.
    const QString prof = TImpBalise::GetTexteBaliseType(TypeImpBalise::BaliseImpNomProfesseur);
    const QString promo = TImpBalise::GetTexteBaliseType(TypeImpBalise::BaliseImpNomDiplomeTDOption);
    const QString eleve = TImpBalise::GetTexteBaliseType(TypeImpBalise::BaliseImpNomEleve);
    const QString salle = TImpBalise::GetTexteBaliseType(TypeImpBalise::BaliseImpNomSalle);
    // An assertion that ends the test: with empty or malformed tags the comparisons below would
    // prove nothing.
    ASSERT_TRUE(prof.startsWith(QStringLiteral("<<")) && prof.endsWith(QStringLiteral(">>")));
    // The teacher's tag stands at both ends to check that every occurrence is replaced, not just
    // the first. The bars keep the five places apart in a failure message.
    const QString texte = prof + u'|' + promo + u'|' + eleve + u'|' + salle + u'|' + prof;
    const QString nomDurand = F.Base->XiRessource()->Get(F.Durand).Nom;
    const QString nom6A = F.Base->XiRessource()->Get(F.Classe6A).Nom;
    const QString nomSalle = F.Base->XiRessource()->Get(F.Salle101).Nom;
    struct TCas
    {
        G Genre;
        uint32_t Ressource;
        // The whole text after replacement. A tag the resource has no name for must stay as it
        // was: a class fills only the second place, and a group leaves the text untouched.
        QString Attendu;
    };
    const TCas cas[] = {
        {G::ProfesseurImp, F.Durand, nomDurand + u'|' + promo + u'|' + eleve + u'|' + salle + u'|' + nomDurand},
        {G::ClasseImp, F.Classe6A, prof + u'|' + nom6A + u'|' + eleve + u'|' + salle + u'|' + prof},
        {G::SalleImp, F.Salle101, prof + u'|' + promo + u'|' + eleve + u'|' + nomSalle + u'|' + prof},
        // A student names himself and his class.
        {G::EleveImp, Alice, prof + u'|' + nom6A + u'|' + QStringLiteral("Alice") + u'|' + salle + u'|' + prof},
        {G::GroupeImp, F.Durand, texte},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TOptionsEmailOV::RemplacerBalises(*F.Base, texte, {{c.Ressource, c.Genre}}), c.Attendu) << int(c.Genre);
}

TEST_F(OptionsEmailOVEssai, ArbreEcritEtRelu)
{
    TOptionsEmailOV o(Imprimante);
    o.DestinatairesDisponibles = TypeEmailDestinatairesImp(Profs | Eleves | Autres);
    // Rooms are asked for but not offered. The offered mask is 2 + 1 + 16 = 19 and the request 2 +
    // 16 + 4 = 22, so 18 remains, which is teachers and other addresses.
    o.SetDestinataires(TypeEmailDestinatairesImp(Profs | Autres | Salles));
    EXPECT_EQ(o.Destinataires, TypeEmailDestinatairesImp(Profs | Autres)) << "only offered kinds are chosen";
    // Counts the kinds offered, not the two that were chosen.
    EXPECT_EQ(o.NombreDestinatairesDisponibles(), 3);
    // The mode and the flag below both differ from their defaults, so a reader that ignored them
    // would be noticed.
    o.Mode = M::impImprimerDoubleMail;
    o.TexteImpression = true;
    o.SetTextesDeDestinataire(impDestProfesseur, QStringLiteral("Sujet prof"), QStringLiteral("Texte prof"), QStringLiteral("Nom"));
    // The setter accepts texts for a kind that is not offered; leaving them out is up to
    // EcrireProps, as checked below.
    o.SetTextesDeDestinataire(impDestResponsableSalle, QStringLiteral("Sujet salle"), QStringLiteral("Texte salle"), {});
    o.SetAdressesParType(TypeDestinataireEmailImp::Direct, QStringLiteral("a@x.fr; b@x.fr"));
    o.SetAdressesParType(TypeDestinataireEmailImp::EnCopieCachee, QStringLiteral("c@x.fr"));
    TProprietes arbre;
    o.EcrireProps(arbre);
    EXPECT_TRUE(arbre.ProprieteExiste(QStringLiteral("OptionsEMail.AdressesDestinataires.Direct")));
    EXPECT_TRUE(arbre.ProprieteExiste(QStringLiteral("OptionsEMail.DestinataireProfesseur.Objet")));
    // The texts of a kind not offered are not written; the document name never is.
    EXPECT_FALSE(arbre.ProprieteExiste(QStringLiteral("OptionsEMail.DestinataireResponsableSalle.Objet")));
    EXPECT_FALSE(arbre.ProprieteExiste(QStringLiteral("OptionsEMail.DestinataireProfesseur.NomImprimable")));

    // Read by a printout that offers fewer kinds: the others are dropped from the choice.
    TOptionsEmailOV relu(Imprimante);
    // Must come before LireProps, which limits the choice to the kinds offered at that moment: 18
    // read against 2 offered leaves 2.
    relu.DestinatairesDisponibles = Profs;
    relu.LireProps(arbre);
    EXPECT_EQ(relu.Destinataires, Profs);
    EXPECT_EQ(relu.Mode, M::impImprimerDoubleMail);
    EXPECT_TRUE(relu.TexteImpression);
    EXPECT_EQ(relu.TextesDeDestinataire(impDestProfesseur).Objet, QStringLiteral("Sujet prof"));
    EXPECT_EQ(relu.TextesDeDestinataire(impDestProfesseur).Contenu, QStringLiteral("Texte prof"));
    // The name "Nom" was set on the written options but is not in the tree, so the reading object
    // keeps its own empty one.
    EXPECT_TRUE(relu.TextesDeDestinataire(impDestProfesseur).NomImprimable.isEmpty());
    EXPECT_EQ(relu.AdressesParType(TypeDestinataireEmailImp::Direct), QStringLiteral("a@x.fr; b@x.fr"));
    EXPECT_EQ(relu.AdressesParType(TypeDestinataireEmailImp::EnCopieCachee), QStringLiteral("c@x.fr"));

    // A tree without the options leaves every field as it was.
    TOptionsEmailOV intact(Imprimante);
    // Not the default mode, so that a reader falling back to impMail on a missing entry would fail
    // here.
    intact.Mode = M::impMailSinonImprimer;
    intact.LireProps(TProprietes());
    EXPECT_EQ(intact.Mode, M::impMailSinonImprimer);
    // No offered kind: nothing written.
    TOptionsEmailOV aucun(Imprimante);
    aucun.DestinatairesDisponibles = 0;
    TProprietes vide;
    aucun.EcrireProps(vide);
    // Even the parent entry must be absent, not merely empty.
    EXPECT_FALSE(vide.ProprieteExiste(QStringLiteral("OptionsEMail")));
}

} // namespace
} // namespace orv
