// The absence statements' e-mail target on the fixture base with a sender that records the
// mails: per mode and recipients, which statements go on paper and who is mailed; each mail's
// PDF named after its student and read back with pdftotext; the student list put back.

#include "screens/impression/absences/CibleMailImprimanteReleveAbsence.h"

#include "domain/eleves/Eleve.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/cibleemail/testing/EnvoiCourrielsEnregistreur.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/absences/ContenuRelevesAbsences.h"
#include "screens/impression/absences/ImprimableAbsenceReleve.h"
#include "screens/impression/absences/Module.h"
#include "screens/impression/absences/testing/ContenuRelevesAbsencesEssai.h"
#include "screens/impression/absences/TextesEmailReleveAbsence.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace orv {

namespace {

using M = TypeModeEmail;

using TContenuMailEssai = test::TContenuRelevesAbsencesEssai;

QString TexteDuPdfEnMemoire(const QByteArray& APdf)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("piece.pdf"));
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(APdf);
    f.close();
    return test::TexteDuPdf(chemin);
}

class CibleMailReleveEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        InitialiserModule_screens_impression_absences();
        Imprimante.AvecImprimante(300, QSize(2480, 3508), TRect{50, 50, 2430, 3458});
        Alice = F.Eleve(QStringLiteral("Alice"));
        Bob = F.Eleve(QStringLiteral("Bob"));
        Carole = F.Eleve(QStringLiteral("Carole"));
        TypeEleve a = F.Base->XiEleve()->Get(Alice);
        a.Email = QStringLiteral("alice@lycee.fr");
        F.Base->XiEleve()->ModifierCS(Alice, a);
        // Bob's mother receives his information; Carole's father does not. Neither has an address.
        ParentDe(Bob, QStringLiteral("Mère de Bob"), true);
        ParentDe(Carole, QStringLiteral("Père de Carole"), false);
        Contenu.Noms = {{Alice, QStringLiteral("Alice")}, {Bob, QStringLiteral("Bob")}, {Carole, QStringLiteral("Carole")}};
        Semaines.Ajouter(3);
    }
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

    // The report of the statements with the e-mail target current, the dialog's printer options.
    struct TMail
    {
        TRapport Rapport;
        TOptionsCibleImprimante OptionsImprimante;
        TCibleMailImprimanteReleveAbsence Cible;
        TImprimableAbsenceReleve& Imprimable;
        TMail(CibleMailReleveEssai& A, IEnvoiCourrielsImp* AEnvoi)
            : OptionsImprimante(A.Imprimante), Cible(Rapport, A.Imprimante, *A.F.Base, AEnvoi, A.Imprimante, A.Dialogues),
              Imprimable(Rapport.CreerImprimable<TImprimableAbsenceReleve>(A.Contenu))
        {
            Rapport.Options().AvecDate = false;
            Cible.SetOptionsImprimante(OptionsImprimante);
            AppliquerTextesEmailReleveAbsence(Cible.OptionsEmailOV());
            Cible.OptionsEmailOV().Documents = impTypePDF;
            Cible.OptionsEmailOV().ApercuDansEditeur = false;
            Rapport.SetCibleRapport(&Cible, TypeCibleRapport::impCibleMail);
            Imprimable.GetOptionsRecap().FAvecDetailMatiere = false;
            Imprimable.GetOptionsRecap().FIgnorerReleveVide = false;
        }
    };

    test::TBaseGrillesEssai F;
    test::TImprimanteEssai Imprimante;
    test::TDialoguesCibleEssai Dialogues;
    test::TEnvoiCourrielsEnregistreur Envoi;
    TContenuMailEssai Contenu;
    TypeDomaine Semaines;
    uint32_t Alice = 0, Bob = 0, Carole = 0;
};

// Paper copies by mode and recipients: one sheet a printed statement (each fits on a page);
// the mails go to the addresses the recipients have whatever the mode.
TEST_F(CibleMailReleveEssai, CopiesPapierEtCourriersSelonLeMode)
{
    const TypeEmailDestinatairesImp eleve = BitDestinataire(impDestEleve);
    const TypeEmailDestinatairesImp eleveEtParents =
        TypeEmailDestinatairesImp(BitDestinataire(impDestEleve) | BitDestinataire(impDestResponsableEtudiant));
    struct TCas
    {
        const char* Nom;
        M Mode;
        TypeEmailDestinatairesImp Destinataires;
        bool AvecBobEtCarole;
        // Sheets printed on paper; -1: no print job at all.
        int32_t Feuilles;
    };
    for (const TCas& c : {
             TCas{"mail seul", M::impMail, eleve, true, -1},
             // Bob and Carole have no address.
             TCas{"mail sinon papier", M::impMailSinonImprimer, eleve, true, 2},
             // Without an address a statement goes on paper, whoever else receives it.
             TCas{"mail sinon papier, parents", M::impMailSinonImprimer, eleveEtParents, true, 2},
             // Everybody can be mailed: nothing on paper.
             TCas{"tous joignables", M::impMailSinonImprimer, eleve, false, -1},
             TCas{"papier et mail", M::impImprimerDoubleMail, eleve, true, 3},
         }) {
        SCOPED_TRACE(c.Nom);
        Imprimante.Travaux.clear();
        Envoi = {};
        TMail mail(*this, &Envoi);
        mail.Cible.OptionsEmailOV().Mode = c.Mode;
        mail.Cible.OptionsEmailOV().SetDestinataires(c.Destinataires);
        const std::vector<uint32_t> eleves =
            c.AvecBobEtCarole ? std::vector<uint32_t>{Alice, Bob, Carole} : std::vector<uint32_t>{Alice};
        mail.Imprimable.Init(eleves, 0, Semaines, 49);
        mail.Imprimable.PropagerPolice();
        EXPECT_TRUE(mail.Cible.Lancer());
        if (c.Feuilles < 0) {
            EXPECT_TRUE(Imprimante.Travaux.empty());
        } else {
            ASSERT_EQ(Imprimante.Travaux.size(), 1u);
            EXPECT_EQ(Imprimante.Travaux[0].Feuilles.size(), size_t(c.Feuilles));
        }
        // Alice alone has an address; the full list is back after the paper part.
        EXPECT_EQ(Envoi.Adresses(), QStringList{QStringLiteral("alice@lycee.fr")});
        EXPECT_EQ(mail.Imprimable.ListeEleves(), eleves);
    }
}

// The student's mail carries his own statement, its PDF and the mail named after him.
TEST_F(CibleMailReleveEssai, PieceJointeDeChaqueEleve)
{
    const uint32_t david = F.Eleve(QStringLiteral("David"));
    TypeEleve d = F.Base->XiEleve()->Get(david);
    d.Email = QStringLiteral("david@lycee.fr");
    F.Base->XiEleve()->ModifierCS(david, d);
    Contenu.Noms[david] = QStringLiteral("David");
    TMail mail(*this, &Envoi);
    mail.Cible.OptionsEmailOV().Mode = M::impMail;
    mail.Cible.OptionsEmailOV().SetDestinataires(BitDestinataire(impDestEleve));
    mail.Imprimable.Init({Alice, david}, 0, Semaines, 49);
    mail.Imprimable.PropagerPolice();
    ASSERT_TRUE(mail.Cible.Lancer());
    ASSERT_EQ(Envoi.Recus.size(), 2u);
    EXPECT_EQ(mail.Cible.NombreCourriersEnvoyes(), 2);
    for (const TCourrielImp& c : Envoi.Recus) {
        const QString nom = Contenu.Noms.at(c.NumeroRessource);
        SCOPED_TRACE(nom.toStdString());
        EXPECT_EQ(c.Sujet, QStringLiteral("Votre relevé d'absence."));
        ASSERT_EQ(c.Pieces.size(), 1u);
        EXPECT_TRUE(c.Pieces[0].Nom.contains(nom)) << c.Pieces[0].Nom.toStdString();
        const QString texte = TexteDuPdfEnMemoire(c.Pieces[0].Contenu);
        EXPECT_TRUE(texte.contains(QStringLiteral("absence de ") + nom)) << texte.toStdString();
        for (const auto& [eleve, autre] : Contenu.Noms) {
            if (autre != nom) {
                EXPECT_FALSE(texte.contains(QStringLiteral("absence de ") + autre)) << texte.toStdString();
            }
        }
    }
}

} // namespace

} // namespace orv
