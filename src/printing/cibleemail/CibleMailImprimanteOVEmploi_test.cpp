// The timetable e-mail target on the fixture base, with a sender that records the mails: who
// gets a mail, who gets a paper copy under each mode, the documents of each mail (its PDF read
// back with pdftotext), groups that send nothing, the options put back.
#include "printing/cibleemail/CibleMailImprimanteOVEmploi.h"

#include "controls/testing/MessagesEssai.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "platform/testing/TexteDuPdf.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/cibleemail/testing/EnvoiCourrielsEnregistreur.h"
#include "printing/cibleemail/GestionnaireEmailRessource.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/ProgressionEssai.h"
#include "printing/testing/RapportGrillesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "timetable/parametres/LibelleHeure.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <libical/ical.h>

namespace orv {
namespace {

using G = TypeGenreRessourceGrilleImp;
using M = TypeModeEmail;

// The page count pdfinfo reads in a PDF held in memory; -1 when it cannot (the test then fails).
int32_t PagesPdfinfoCibleMail(const QByteArray& APdf)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("piece.pdf"));
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(APdf);
    f.close();
    const QString programme = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    EXPECT_FALSE(programme.isEmpty());
    QProcess p;
    p.start(programme, {chemin});
    p.waitForFinished(30000);
    for (const QString& ligne : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (ligne.startsWith(QStringLiteral("Pages:")))
            return ligne.mid(6).trimmed().toInt();
    return -1;
}

// The number of events libical reads in a calendar; -1 when it cannot parse it.
int32_t EvenementsLibicalCibleMail(const QByteArray& ATexte)
{
    icalcomponent* calendrier = icalparser_parse_string(ATexte.constData());
    if (!calendrier)
        return -1;
    int32_t n = 0;
    for (icalcomponent* e = icalcomponent_get_first_component(calendrier, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendrier, ICAL_VEVENT_COMPONENT))
        ++n;
    icalcomponent_free(calendrier);
    return n;
}

class CibleMailEmploiEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        Imprimante.AvecImprimante(300, QSize(2480, 3508), TRect{50, 50, 2430, 3458});
        Adresse(F.Durand, QStringLiteral("durand@lycee.fr"));
        Alice = F.Eleve(QStringLiteral("Alice"));
        Bob = F.Eleve(QStringLiteral("Bob"));
        TypeEleve a = F.Base->XiEleve()->Get(Alice);
        a.Email = QStringLiteral("alice@lycee.fr");
        F.Base->XiEleve()->ModifierCS(Alice, a);
        F.Inscrire(Alice, F.Classe6A);
        F.Inscrire(Bob, F.Classe6A);
    }
    void Adresse(uint32_t ARessource, const QString& AAdresse)
    {
        TypeRessource r = F.Base->XiRessource()->Get(ARessource);
        r.Email = AAdresse;
        F.Base->XiRessource()->ModifierCS(ARessource, r);
    }
    // A mail target on the report, current, with the dialog's printer options.
    struct TMail
    {
        test::TRapportEmploiEssai E;
        TOptionsCibleImprimante OptionsImprimante;
        TCibleMailImprimanteOVEmploi Cible;
        TMail(CibleMailEmploiEssai& A, G AGenre, const std::vector<uint32_t>& ARangs, IEnvoiCourrielsImp* AEnvoi)
            : E(*A.F.Base, AGenre, ARangs), OptionsImprimante(A.Imprimante),
              Cible(E.Rapport, A.Imprimante, *A.F.Base, AEnvoi, A.Imprimante, A.Dialogues)
        {
            Cible.SetOptionsImprimante(OptionsImprimante);
            // The teachers by default, as the timetable dialog offers them for teachers.
            Cible.OptionsEmailOV().SetDestinataires(BitDestinataire(impDestProfesseur));
            E.Rapport.SetCibleRapport(&Cible, TypeCibleRapport::impCibleMail);
            E.Emploi.OptionsEmploi().GrilleAImprimer = TOptionsImprimableEmploi::TypeGrilleImprimer::impUneGrilleParSemaine;
        }
        TOptionsEmailOV& Options() { return Cible.OptionsEmailOV(); }
    };

    test::TBaseGrillesEssai F;
    test::TImprimanteEssai Imprimante;
    test::TDialoguesCibleEssai Dialogues;
    test::TEnvoiCourrielsEnregistreur Envoi;
    test::TEnregistreurMessages Messages;
    uint32_t Alice = 0, Bob = 0;
};

TEST_F(CibleMailEmploiEssai, ModeMailSeulNImprimeRien)
{
    TMail m(*this, G::ProfesseurImp, {F.Rang(F.Durand), F.Rang(F.Martin)}, &Envoi);
    m.Options().Mode = M::impMail;
    m.Options().Destinataires = BitDestinataire(impDestProfesseur);
    m.Options().Documents = impTypePDF;
    const bool date = m.E.Rapport.Options().AvecDate;
    const bool page = m.E.Rapport.Options().AvecPage;
    EXPECT_TRUE(m.Cible.Lancer());
    // Martin has no address: no mail, and no paper copy in this mode.
    EXPECT_EQ(Envoi.Adresses(), QStringList{QStringLiteral("durand@lycee.fr")});
    EXPECT_TRUE(Imprimante.Travaux.empty());
    EXPECT_TRUE(Messages.Messages.isEmpty());
    // The mail's PDF is Durand's timetable.
    ASSERT_EQ(Envoi.Recus.size(), 1u);
    const TCourrielImp& c = Envoi.Recus.front();
    EXPECT_EQ(c.NumeroRessource, F.Durand);
    ASSERT_EQ(c.Pieces.size(), 1u);
    EXPECT_EQ(c.Pieces[0].TypeMime, QStringLiteral("application/pdf"));
    const QString texte = test::TexteDuPdfEnMemoire(c.Pieces[0].Contenu);
    // Durand's long Monday course in room 101, and the establishment heading the page.
    EXPECT_TRUE(texte.contains(QStringLiteral("101"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Lycée d'essai")));
    // The page header's date and number and the printed resources are put back.
    EXPECT_EQ(m.E.Rapport.Options().AvecDate, date);
    EXPECT_EQ(m.E.Rapport.Options().AvecPage, page);
    EXPECT_FALSE(m.E.Emploi.OptionsEmploi().AutoriserSautPageAnticipe);
}

TEST_F(CibleMailEmploiEssai, CalendrierJointParRessource)
{
    // The calendars read the times of the places: from 8h00, 30 minutes a place.
    TParametresLibelleHeure& libelles = *F.Base->LibelleHeure();
    const auto heure = [](int32_t m) { return QStringLiteral("%1h%2").arg(m / 60).arg(m % 60, 2, 10, QLatin1Char('0')); };
    for (uint32_t p = 0; p < 20; ++p) {
        libelles.Info(TypePositionPlage::H_Debut, p).StrHeure = TypeChaineCourte6(heure(480 + 30 * int32_t(p)));
        libelles.Info(TypePositionPlage::H_Fin, p).StrHeure = TypeChaineCourte6(heure(480 + 30 * int32_t(p + 1)));
    }
    Adresse(F.Martin, QStringLiteral("martin@lycee.fr"));
    TMail m(*this, G::ProfesseurImp, {F.Rang(F.Durand), F.Rang(F.Martin)}, &Envoi);
    m.Options().Mode = M::impMail;
    m.Options().Documents = impTypeICAL;
    EXPECT_TRUE(m.Cible.Lancer());
    ASSERT_EQ(Envoi.Recus.size(), 2u);
    for (const TCourrielImp& c : Envoi.Recus) {
        ASSERT_EQ(c.Pieces.size(), 1u);
        EXPECT_EQ(c.Pieces[0].TypeMime, QStringLiteral("text/calendar"));
        const QString texte = QString::fromUtf8(c.Pieces[0].Contenu);
        EXPECT_TRUE(texte.startsWith(QStringLiteral("BEGIN:VCALENDAR"))) << texte.left(200).toStdString();
        // Each calendar is named after its own resource.
        const QString nom = c.NumeroRessource == F.Durand ? QStringLiteral("Durand") : QStringLiteral("Martin");
        const QString autre = c.NumeroRessource == F.Durand ? QStringLiteral("Martin") : QStringLiteral("Durand");
        EXPECT_TRUE(texte.contains(QStringLiteral("X-WR-CALNAME;LANGUAGE=fr:ORV - ") + nom)) << texte.toStdString();
        EXPECT_FALSE(texte.contains(autre));
    }
}

TEST_F(CibleMailEmploiEssai, CopiesPapierSelonLeMode)
{
    struct TCas
    {
        const char* Nom;
        M Mode;
        size_t Travaux;
    };
    // Durand has an address, Martin none: a copy for Martin alone, or for both.
    const TCas cas[] = {{"mail sinon imprimer", M::impMailSinonImprimer, 1}, {"double", M::impImprimerDoubleMail, 1}};
    for (const TCas& c : cas) {
        Imprimante.Travaux.clear();
        Envoi.Recus.clear();
        TMail m(*this, G::ProfesseurImp, {F.Rang(F.Durand), F.Rang(F.Martin)}, &Envoi);
        m.Options().Mode = c.Mode;
        m.Options().Destinataires = BitDestinataire(impDestProfesseur);
        m.Options().Documents = impTypePDF;
        EXPECT_TRUE(m.Cible.Lancer()) << c.Nom;
        EXPECT_EQ(Envoi.Recus.size(), 1u) << c.Nom;
        ASSERT_EQ(Imprimante.Travaux.size(), c.Travaux) << c.Nom;
        // A week a page over the four active weeks: Martin's four pages, or both teachers'.
        const size_t feuilles = Imprimante.Travaux.front().Feuilles.size();
        EXPECT_EQ(feuilles, c.Mode == M::impImprimerDoubleMail ? 8u : 4u) << c.Nom;
    }
}

TEST_F(CibleMailEmploiEssai, ClasseAuxEtudiantsEtAuxEnseignantsChoisis)
{
    TMail m(*this, G::ClasseImp, {F.Rang(F.Classe6A)}, &Envoi);
    m.Options().Mode = M::impImprimerDoubleMail;
    m.Options().Destinataires = BitDestinataire(impDestEleve) | BitDestinataire(impDestProfesseur);
    m.Options().Documents = impTypePDF;
    m.Options().TexteImpression = true;
    // A room chosen among the teachers is not one: neither mail nor copy.
    m.Options().TableRessourceProfsSelectionnes[F.Classe6A] = {F.Durand, F.Salle101, F.Martin};
    EXPECT_TRUE(m.Cible.Lancer());
    EXPECT_EQ(Envoi.Adresses(), (QStringList{QStringLiteral("alice@lycee.fr"), QStringLiteral("durand@lycee.fr")}));
    // One mail to the students, one to the teachers.
    ASSERT_EQ(Envoi.Recus.size(), 2u);
    EXPECT_EQ(Envoi.Recus[0].GenreDestinataire, impDestEleve);
    EXPECT_EQ(Envoi.Recus[1].GenreDestinataire, impDestProfesseur);
    // A copy for every student and every chosen teacher, addresses or not: Alice, Bob, Durand, Martin.
    EXPECT_EQ(Imprimante.Travaux.size(), 4u);
    EXPECT_EQ(m.Options().TableRessourceEleves[F.Classe6A].size(), 2u);
    EXPECT_TRUE(m.E.Emploi.Entete().isEmpty());
}

// Rooms' timetables go to the people responsible for each room (two addresses in the room's
// text, one mail to both); a room without one is printed instead.
TEST_F(CibleMailEmploiEssai, SallesAuxResponsablesLesAutresImprimees)
{
    TypeRessource salle = F.Base->XiRessource()->Get(F.Salle101);
    salle.EmailResponsable = QStringLiteral("intendance@lycee.fr; labo@lycee.fr");
    F.Base->XiRessource()->ModifierCS(F.Salle101, salle);
    Envoi.CopieCachee = false;
    TMail m(*this, G::SalleImp, {F.Rang(F.Salle101), F.Rang(F.Labo)}, &Envoi);
    m.Options().Mode = M::impMailSinonImprimer;
    m.Options().Destinataires = BitDestinataire(impDestResponsableSalle);
    m.Options().Documents = impTypePDF;
    EXPECT_TRUE(m.Cible.Lancer());
    ASSERT_EQ(Envoi.Recus.size(), 1u);
    EXPECT_EQ(Envoi.Recus[0].GenreDestinataire, impDestResponsableSalle);
    EXPECT_EQ(Envoi.Adresses(), (QStringList{QStringLiteral("intendance@lycee.fr"), QStringLiteral("labo@lycee.fr")}));
    // The lab has no address: its timetable is printed.
    EXPECT_EQ(Imprimante.Travaux.size(), 1u);
}

TEST_F(CibleMailEmploiEssai, GroupesSansCourrier)
{
    const uint32_t groupe = F.RessourceListee(TypeGenreRessource::Groupe, QStringLiteral("Latinistes"));
    TMail m(*this, G::GroupeImp, {F.Rang(groupe)}, &Envoi);
    m.Options().Mode = M::impMail;
    m.Options().Destinataires = BitDestinataire(impDestEleve) | BitDestinataire(impDestProfesseur);
    EXPECT_FALSE(m.Cible.Lancer());
    EXPECT_TRUE(Envoi.Recus.empty());
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].Message, QStringLiteral("Aucun courrier n'a été envoyé."));
}

TEST_F(CibleMailEmploiEssai, SansExpediteurLEnvoiNEstPasDeCetteVersion)
{
    TMail m(*this, G::ProfesseurImp, {F.Rang(F.Durand)}, nullptr);
    m.Options().Mode = M::impMail;
    EXPECT_FALSE(m.Cible.Lancer());
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].Message, TCibleMailImprimanteOV::MsgEnvoiIndisponible());
    EXPECT_TRUE(Imprimante.Travaux.empty());
}

TEST_F(CibleMailEmploiEssai, ImagesDuCorpsUneGrilleParPage)
{
    TMail m(*this, G::ProfesseurImp, {F.Rang(F.Durand), F.Rang(F.Martin)}, &Envoi);
    Adresse(F.Martin, QStringLiteral("martin@lycee.fr"));
    TOptionsImprimableEmploi& emploi = m.E.Emploi.OptionsEmploi();
    emploi.NbGrillesMaxParPage = 4;
    emploi.AutoriserRepetitionGrilles = true;
    m.Options().Mode = M::impMail;
    m.Options().ApercuDansEditeur = true;
    m.Options().Documents = 0;
    EXPECT_TRUE(m.Cible.Lancer());
    ASSERT_EQ(Envoi.Recus.size(), 2u);
    for (const TCourrielImp& c : Envoi.Recus) {
        EXPECT_TRUE(c.Pieces.empty());
        // One grid a page: a week a page over the four active weeks.
        ASSERT_EQ(c.ImagesCorps.size(), 4u);
        const QString nom = c.NumeroRessource == F.Durand ? QStringLiteral("Durand") : QStringLiteral("Martin");
        for (const TImageCourrielImp& i : c.ImagesCorps) {
            EXPECT_TRUE(i.Png.startsWith("\x89PNG"));
            EXPECT_TRUE(i.Identifiant.startsWith(nom + u'_')) << i.Identifiant.toStdString();
            EXPECT_TRUE(i.Identifiant.endsWith(QStringLiteral(".png")));
        }
    }
    // The settings the body's pictures need are put back.
    EXPECT_EQ(emploi.NbGrillesMaxParPage, 4);
    EXPECT_TRUE(emploi.AutoriserRepetitionGrilles);
    EXPECT_FALSE(emploi.RenvoisSontDelegues);
}

TEST_F(CibleMailEmploiEssai, RessourceDePageCommeLesSourcesDeGrilles)
{
    TMail m(*this, G::ProfesseurImp, {F.Rang(F.Durand), F.Rang(F.Martin)}, &Envoi);
    m.E.Rapport.GenererPages();
    const TRessourcesGrilles& grilles = m.E.Emploi.RessourcesGrilles();
    ASSERT_EQ(m.E.Rapport.NumeroDernierePage(), 8);
    // Pages asked out of order and again: each as the grid sources answer it.
    for (const int32_t p : {3, 1, 8, 5, 2, 8, 4, 6, 7, 1}) {
        uint32_t ressource = 0;
        TypeGenreRessourceGrilleImp genre{};
        EXPECT_TRUE(m.Cible.RessourceDePage(p, ressource, genre));
        EXPECT_EQ(ressource, grilles.GetRessourcesPrincipalPageNumero(p)) << p;
        EXPECT_EQ(genre, G::ProfesseurImp);
    }
    uint32_t ressource = 0;
    TypeGenreRessourceGrilleImp genre{};
    m.Cible.RessourceDePage(1, ressource, genre);
    EXPECT_EQ(ressource, F.Durand);
    m.Cible.RessourceDePage(8, ressource, genre);
    EXPECT_EQ(ressource, F.Martin);
    // Outside the printout: none before its first page, the last page's after its end.
    EXPECT_FALSE(m.Cible.RessourceDePage(0, ressource, genre));
    EXPECT_EQ(ressource, 0u);
    EXPECT_TRUE(m.Cible.RessourceDePage(9, ressource, genre));
    EXPECT_EQ(ressource, F.Martin);
    m.E.Rapport.LibererPages();
}

// Records which pages are told to be the first of their resource and gives each page's footnotes.
class TMailRenvoisEssai : public TCibleMailImprimanteOVEmploi
{
public:
    using TCibleMailImprimanteOVEmploi::TCibleMailImprimanteOVEmploi;
    std::vector<std::pair<uint32_t, bool>> Pages;
    QString LegendePage(int32_t ANumeroPage, uint32_t ARessource, bool APremierePageRessource) override
    {
        Pages.emplace_back(ARessource, APremierePageRessource);
        return APremierePageRessource ? QStringLiteral("renvois %1 page %2").arg(ARessource).arg(ANumeroPage) : QString();
    }
};

TEST_F(CibleMailEmploiEssai, RenvoisAPremierePageDeChaqueRessource)
{
    Adresse(F.Martin, QStringLiteral("martin@lycee.fr"));
    test::TRapportEmploiEssai e(*F.Base, G::ProfesseurImp, {F.Rang(F.Durand), F.Rang(F.Martin)});
    e.Emploi.OptionsEmploi().GrilleAImprimer = TOptionsImprimableEmploi::TypeGrilleImprimer::impUneGrilleParSemaine;
    TOptionsCibleImprimante imprimante(Imprimante);
    TMailRenvoisEssai cible(e.Rapport, Imprimante, *F.Base, &Envoi, Imprimante, Dialogues);
    cible.SetOptionsImprimante(imprimante);
    e.Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleMail);
    cible.OptionsEmailOV().SetDestinataires(BitDestinataire(impDestProfesseur));
    cible.OptionsEmailOV().ApercuDansEditeur = true;
    cible.OptionsEmailOV().Documents = 0;
    EXPECT_TRUE(cible.Lancer());
    // Four pages each, the first of each resource marked.
    ASSERT_EQ(cible.Pages.size(), 8u);
    int premieres = 0;
    for (const auto& [ressource, premiere] : cible.Pages)
        premieres += premiere ? 1 : 0;
    EXPECT_EQ(premieres, 2);
    EXPECT_TRUE(cible.Pages.front().second);
    ASSERT_EQ(Envoi.Recus.size(), 2u);
    for (const TCourrielImp& c : Envoi.Recus) {
        ASSERT_EQ(c.ImagesCorps.size(), 4u);
        EXPECT_TRUE(c.ImagesCorps[0].Legende.startsWith(QStringLiteral("renvois %1 ").arg(c.NumeroRessource)));
        for (size_t i = 1; i < c.ImagesCorps.size(); ++i)
            EXPECT_TRUE(c.ImagesCorps[i].Legende.isEmpty());
    }
}


TEST_F(CibleMailEmploiEssai, PdfEtCalendrierRelusParPdfinfoEtLibical)
{
    TParametresLibelleHeure& libelles = *F.Base->LibelleHeure();
    for (uint32_t p = 0; p < 20; ++p) {
        const int32_t debut = 480 + 30 * int32_t(p);
        libelles.Info(TypePositionPlage::H_Debut, p).StrHeure =
            TypeChaineCourte6(QStringLiteral("%1h%2").arg(debut / 60).arg(debut % 60, 2, 10, QLatin1Char('0')));
        libelles.Info(TypePositionPlage::H_Fin, p).StrHeure =
            TypeChaineCourte6(QStringLiteral("%1h%2").arg((debut + 30) / 60).arg((debut + 30) % 60, 2, 10, QLatin1Char('0')));
    }
    TMail m(*this, G::ProfesseurImp, {F.Rang(F.Durand)}, &Envoi);
    m.Options().Documents = TypeExtensionsDocument(impTypePDF | impTypeICAL);
    m.Options().SetTextesDeDestinataire(impDestProfesseur, QStringLiteral("EDT"), {}, QString(230, u'x'));
    EXPECT_TRUE(m.Cible.Lancer());
    ASSERT_EQ(Envoi.Recus.size(), 1u);
    const TCourrielImp& c = Envoi.Recus.front();
    ASSERT_EQ(c.Pieces.size(), 2u);
    // A week a page over the four active weeks; the long document name cut before its extension.
    EXPECT_EQ(PagesPdfinfoCibleMail(c.Pieces[0].Contenu), 4);
    EXPECT_EQ(c.Pieces[0].Nom, QString(200, u'x') + QStringLiteral("....pdf"));
    EXPECT_GT(EvenementsLibicalCibleMail(c.Pieces[1].Contenu), 0) << c.Pieces[1].Contenu.left(300).toStdString();
    EXPECT_EQ(c.Pieces[1].Nom, QString(200, u'x') + QStringLiteral("....ics"));
}

TEST_F(CibleMailEmploiEssai, VersionImprimableUneImageParPage)
{
    TMail m(*this, G::ProfesseurImp, {F.Rang(F.Durand), F.Rang(F.Martin)}, &Envoi);
    Adresse(F.Martin, QStringLiteral("martin@lycee.fr"));
    m.Options().Documents = impTypeMHTML;
    m.Options().SetTextesDeDestinataire(impDestProfesseur, QStringLiteral("EDT"), {},
                                        QStringLiteral("Emploi du temps ") +
                                            TImpBalise::GetTexteBaliseType(TypeImpBalise::BaliseImpNomProfesseur));
    EXPECT_TRUE(m.Cible.Lancer());
    ASSERT_EQ(Envoi.Recus.size(), 2u);
    for (const TCourrielImp& c : Envoi.Recus) {
        EXPECT_TRUE(c.ImagesCorps.empty());
        ASSERT_EQ(c.ImagesImprimables.size(), 4u);
        for (const TImageCourrielImp& i : c.ImagesImprimables)
            EXPECT_TRUE(i.Png.startsWith("\x89PNG"));
        const QString nom = F.Base->XiRessource()->Get(c.NumeroRessource).Nom;
        EXPECT_EQ(c.NomVersionImprimable, QStringLiteral("Emploi du temps ") + nom + QStringLiteral(".mhtml"));
    }
}

TEST_F(CibleMailEmploiEssai, AutresAdressesSeulementUnCourrierParRessourceRienDImprime)
{
    TMail m(*this, G::ProfesseurImp, {F.Rang(F.Durand), F.Rang(F.Martin)}, &Envoi);
    m.Cible.SetCarnetAdresses({{QStringLiteral("cpe@lycee.fr"), QStringLiteral("CPE")}});
    m.Options().Mode = M::impMailSinonImprimer;
    m.Options().SetDestinataires(BitDestinataire(impDestAutre));
    m.Options().SetAdressesParType(TypeDestinataireEmailImp::Direct, QStringLiteral("cpe@lycee.fr; absent@lycee.fr"));
    m.Options().Documents = impTypePDF;
    EXPECT_TRUE(m.Cible.Lancer());
    // Martin has no address of his own: the other addresses still get his timetable.
    ASSERT_EQ(Envoi.Recus.size(), 2u);
    EXPECT_EQ(Envoi.Adresses(), (QStringList{QStringLiteral("cpe@lycee.fr"), QStringLiteral("cpe@lycee.fr")}));
    EXPECT_TRUE(Imprimante.Travaux.empty());
}

TEST_F(CibleMailEmploiEssai, ReglagesAnnulesNiEnvoiNiImpression)
{
    TMail m(*this, G::ClasseImp, {F.Rang(F.Classe6A)}, &Envoi);
    m.Options().Mode = M::impImprimerDoubleMail;
    m.Options().SetDestinataires(BitDestinataire(impDestEleve));
    m.Options().Documents = impTypePDF;
    Envoi.CopieCachee = std::nullopt;
    EXPECT_FALSE(m.Cible.Lancer());
    EXPECT_EQ(Envoi.Questions, 1);
    EXPECT_TRUE(Envoi.Recus.empty());
    EXPECT_TRUE(Imprimante.Travaux.empty());
    EXPECT_TRUE(Messages.Messages.isEmpty());
    // The same when the batch's own settings are cancelled.
    Envoi.CopieCachee = true;
    Envoi.AnnulerEnvoi = true;
    EXPECT_FALSE(m.Cible.Lancer());
    EXPECT_TRUE(Imprimante.Travaux.empty());
}

// The mailing of several teachers made on one thread and on several: the same mails, page
// pictures byte for byte, each under its own teacher and in page order.
TEST_F(CibleMailEmploiEssai, MemesCourrielsSurUnFilQueSurPlusieurs)
{
    Adresse(F.Martin, QStringLiteral("martin@lycee.fr"));
    std::vector<uint32_t> profs{F.Durand, F.Martin};
    for (int32_t i = 0; i < 4; ++i) {
        const uint32_t prof = F.RessourceListee(TypeGenreRessource::Professeur, QStringLiteral("Prof%1").arg(i));
        Adresse(prof, QStringLiteral("prof%1@lycee.fr").arg(i));
        F.CoursDe(F.Maths, TypeEtatCours::Pose, uint32_t(2 + 3 * i), 2, test::TRemplissageBaseEssai::Semaines(1, 3), {prof});
        profs.push_back(prof);
    }
    std::vector<uint32_t> rangs;
    for (const uint32_t prof : profs)
        rangs.push_back(F.Rang(prof));
    const auto envoyer = [&](const TypeLimitesImagesPages& ALimites) {
        test::TEnvoiCourrielsEnregistreur envoi;
        TMail m(*this, G::ProfesseurImp, rangs, &envoi);
        m.Cible.SetLimitesImagesPages(ALimites);
        m.Options().Mode = M::impMail;
        m.Options().ApercuDansEditeur = true;
        m.Options().Documents = impTypeMHTML;
        EXPECT_TRUE(m.Cible.Lancer());
        return envoi.Recus;
    };
    const std::vector<TCourrielImp> unFil = envoyer(TypeLimitesImagesPages{1, 1});
    ASSERT_EQ(unFil.size(), profs.size());
    // The teachers' timetables differ: a picture handed to another teacher would show.
    EXPECT_NE(unFil[0].ImagesCorps.at(0).Png, unFil[2].ImagesCorps.at(0).Png);
    EXPECT_NE(unFil[2].ImagesCorps.at(0).Png, unFil[3].ImagesCorps.at(0).Png);
    for (const TypeLimitesImagesPages limites : {TypeLimitesImagesPages{4, 2}, TypeLimitesImagesPages{8, 0}, TypeLimitesImagesPages{}}) {
        const std::vector<TCourrielImp> plusieurs = envoyer(limites);
        const std::string nom = std::to_string(limites.NombreFils) + " fils";
        ASSERT_EQ(plusieurs.size(), unFil.size()) << nom;
        for (size_t c = 0; c < unFil.size(); ++c) {
            const TCourrielImp& a = unFil[c];
            const TCourrielImp& b = plusieurs[c];
            EXPECT_EQ(a.NumeroRessource, b.NumeroRessource) << nom;
            EXPECT_EQ(a.Sujet, b.Sujet) << nom;
            EXPECT_EQ(a.NomVersionImprimable, b.NomVersionImprimable) << nom;
            ASSERT_EQ(a.Destinataires.size(), b.Destinataires.size()) << nom;
            EXPECT_EQ(a.Destinataires[0].Adresse, b.Destinataires[0].Adresse) << nom;
            for (const auto& [ia, ib] : {std::pair{&a.ImagesCorps, &b.ImagesCorps}, std::pair{&a.ImagesImprimables, &b.ImagesImprimables}}) {
                ASSERT_EQ(ia->size(), ib->size()) << nom;
                EXPECT_FALSE(ia->empty()) << nom;
                for (size_t i = 0; i < ia->size(); ++i) {
                    EXPECT_EQ((*ia)[i].Identifiant, (*ib)[i].Identifiant) << nom;
                    EXPECT_EQ((*ia)[i].Legende, (*ib)[i].Legende) << nom;
                    EXPECT_TRUE((*ia)[i].Png == (*ib)[i].Png) << nom << ", " << (*ia)[i].Identifiant.toStdString();
                }
            }
        }
    }
}

// A sender whose session loses its line at the mail of rank APerdueA (from 1): that mail and
// every later one fail, as the mail floor's session answers; every mail handed in is recorded.
class TEnvoiLignePerdue : public test::TEnvoiCourrielsEnregistreur
{
public:
    explicit TEnvoiLignePerdue(int32_t APerdueA) : FPerdueA(APerdueA) {}
    std::vector<TCourrielImp> Remis;

    Possede<ISessionCourrielsImp> OuvrirSession(bool) override
    {
        struct TSession : ISessionCourrielsImp
        {
            TEnvoiLignePerdue& E;
            explicit TSession(TEnvoiLignePerdue& A) : E(A) {}
            TStatut Envoyer(const TCourrielImp& ACourriel) override
            {
                E.Remis.push_back(ACourriel);
                return int32_t(E.Remis.size()) < E.FPerdueA ? TStatut() : TStatut::Echec(QStringLiteral("Connexion perdue"));
            }
            std::optional<int32_t> Terminer() override { return std::min(int32_t(E.Remis.size()), E.FPerdueA - 1); }
        };
        return FairePossede<TSession>(*this);
    }

private:
    int32_t FPerdueA;
};

// A session lost midway: the mails after it are still handed in, in order (the sender counts
// each as failed with its recipient), on one thread and on several; those being made when the
// line dropped are not lost either.
TEST_F(CibleMailEmploiEssai, SessionPerdueLesCourrielsSuivantsRemisEnEchec)
{
    std::vector<uint32_t> rangs{F.Rang(F.Durand)};
    QStringList adresses{QStringLiteral("durand@lycee.fr")};
    for (int32_t i = 0; i < 4; ++i) {
        const uint32_t prof = F.RessourceListee(TypeGenreRessource::Professeur, QStringLiteral("Perdu%1").arg(i));
        Adresse(prof, QStringLiteral("perdu%1@lycee.fr").arg(i));
        F.CoursDe(F.Maths, TypeEtatCours::Pose, uint32_t(2 + 3 * i), 2, test::TRemplissageBaseEssai::Semaines(1, 3), {prof});
        rangs.push_back(F.Rang(prof));
        adresses << QStringLiteral("perdu%1@lycee.fr").arg(i);
    }
    for (const int32_t perdueA : {1, 2, 4})
        for (const TypeLimitesImagesPages limites : {TypeLimitesImagesPages{1, 1, 1}, TypeLimitesImagesPages{4, 2, 3}}) {
            const std::string nom = "perdue au " + std::to_string(perdueA) + ", " + std::to_string(limites.NombreFils) + " fils";
            TEnvoiLignePerdue envoi(perdueA);
            TMail m(*this, G::ProfesseurImp, rangs, &envoi);
            m.Cible.SetLimitesImagesPages(limites);
            m.Options().Mode = M::impMail;
            m.Options().ApercuDansEditeur = true;
            (void)m.Cible.Lancer();
            QStringList remis;
            for (const TCourrielImp& c : envoi.Remis) {
                ASSERT_EQ(c.Destinataires.size(), 1u) << nom;
                remis << c.Destinataires[0].Adresse;
            }
            EXPECT_EQ(remis.join(u' ').toStdString(), adresses.join(u' ').toStdString()) << nom;
            // The mails before the loss went with their pages.
            for (int32_t c = 0; c + 1 < perdueA; ++c)
                EXPECT_FALSE(envoi.Remis[size_t(c)].ImagesCorps.empty()) << nom;
        }
}

TEST_F(CibleMailEmploiEssai, InterrompuPendantLesImagesRienNEstEnvoye)
{
    Adresse(F.Martin, QStringLiteral("martin@lycee.fr"));
    TMail m(*this, G::ProfesseurImp, {F.Rang(F.Durand), F.Rang(F.Martin)}, &Envoi);
    m.Cible.SetLimitesImagesPages(TypeLimitesImagesPages{4, 2});
    m.Options().Mode = M::impImprimerDoubleMail;
    m.Options().ApercuDansEditeur = true;
    m.Options().Documents = impTypeMHTML;
    IPtr<test::TProgressionEssai> progression = CreerPartage<test::TProgressionEssai>();
    // The user interrupts once the pictures of the mails' bodies are being handed over: a step
    // that moves nothing under the body pictures' title.
    uint32_t valeur = 0;
    progression->EnProgressant = [&] {
        if (progression->Titre.contains(QStringLiteral("pour e-mail")) && progression->Valeur == valeur &&
            progression->InterruptionApres < 0)
            progression->InterruptionApres = progression->Pas;
        valeur = progression->Valeur;
    };
    m.E.Rapport.SetProgression(IPtr<IProgression>(progression.get()));
    const int32_t grilles = m.E.Emploi.OptionsEmploi().NbGrillesMaxParPage;
    EXPECT_THROW(m.Cible.Lancer(), EExceptionImpressionInterruption);
    EXPECT_GE(progression->InterruptionApres, 0);
    // Nothing sent nor printed, the body's settings put back, the report's pages freed.
    EXPECT_TRUE(Envoi.Recus.empty());
    EXPECT_TRUE(Imprimante.Travaux.empty());
    EXPECT_EQ(m.E.Emploi.OptionsEmploi().NbGrillesMaxParPage, grilles);
    EXPECT_EQ(m.E.Rapport.NumeroDernierePage(), 0);
    // Asked again without interruption, the mailing goes through.
    progression->EnProgressant = nullptr;
    progression->InterruptionApres = -1;
    EXPECT_TRUE(m.Cible.Lancer());
    EXPECT_EQ(Envoi.Recus.size(), 2u);
}

} // namespace
} // namespace orv
