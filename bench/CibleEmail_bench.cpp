// The timetable e-mail target over a printout of 200 and 800 teachers, three pages each (one
// grid a week over three weeks), every teacher with an address: the pages turned into body
// images, the printable MHTML version and one PDF document per teacher, the page pictures drawn
// and encoded on 8 threads, and each teacher's mail sent as soon as its pages are made, on the
// program's sender's one session, to a real SMTP server on the loopback (aiosmtpd).
//
// Reported: mails a second and time per teacher of the whole mailing, the CPU time of all the
// process's threads per teacher beside the calling thread's (flat with the count: each
// teacher's pages and mail are made without walking the others), the process's peak memory after
// the run and its growth per teacher (the pictures being drawn are bounded by the pages made
// ahead, the mails in hand by the session's queue), and the share of the
// mailing spent making the page images (laid out on the screen target, drawn and encoded on the
// threads).
//
// Apart, the page pictures of the school-size base (business/testing/BaseEcoleEssai.h: every
// teacher's and every class's timetable over the same three weeks, laid out as the mailing lays
// them out), one thread: the time a page of drawing the picture and of encoding it by Qt's PNG
// writer (what the pages were written with before) and by the print engine's own
// (printing/moteur/EncodeurPng.h), and the bytes a page of each; the pixels the engine's PNG
// decodes to are checked to be the picture's.

#include "app/mondes/messagerie/EnvoiCourrielsImpression.h"
#include "business/testing/BaseEcoleEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "mail/envoi/DemandeParametresSmtp.h"
#include "mail/testing/ServeurAiosmtpdEssai.h"
#include "printing/cibleemail/CibleMailImprimanteOVEmploi.h"
#include "printing/cibleemail/GestionnaireEmailRessource.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/cibles/CibleRapportEcran.h"
#include "printing/communs/RessourcesAImprimer.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/moteur/EncodeurPng.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/RapportGrillesEssai.h"
#include "domain/ressources/Ressource.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "values/conteneurs/TableauIndices.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <sys/resource.h>

namespace {

using namespace orv;

class TDemandeSmtpBanc : public IDemandeParametresSmtp
{
public:
    TypeParametresSmtp Parametres;
    bool DemanderParametresSmtp(TypeParametresSmtp& AParametres) override
    {
        AParametres = Parametres;
        return true;
    }
};

// The CPU time of every thread of the process so far, in seconds.
double SecondesProcesseur()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

double PicMemoireMo()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_maxrss) / 1024.0;
}

// The printout of ANombre teachers, each with an address and a course a week over three weeks.
struct TImpressionBanc
{
    test::TBaseGrillesEssai F;
    std::vector<uint32_t> Rangs;
    explicit TImpressionBanc(int32_t ANombre)
    {
        const TypeDomaine semaines = test::TRemplissageBaseEssai::Semaines(1, 3);
        std::vector<uint32_t> profs;
        for (int32_t i = 0; i < ANombre; ++i) {
            const uint32_t prof = F.RessourceListee(TypeGenreRessource::Professeur, QStringLiteral("Prof%1").arg(i));
            TypeRessource r = F.Base->XiRessource()->Get(prof);
            r.Email = QStringLiteral("prof%1@lycee.fr").arg(i);
            F.Base->XiRessource()->ModifierCS(prof, r);
            F.CoursDe(F.Maths, TypeEtatCours::Pose, uint32_t(i % 18), 2, semaines, {prof});
            profs.push_back(prof);
        }
        // The ranks once every row is listed: a later row may move the earlier ones.
        for (const uint32_t prof : profs)
            Rangs.push_back(F.Rang(prof));
    }
};

void BM_MailingEmplois(benchmark::State& AState)
{
    const int32_t nombre = int32_t(AState.range(0));
    TImpressionBanc b(nombre);
    test::TRapportEmploiEssai e(*b.F.Base, TypeGenreRessourceGrilleImp::ProfesseurImp, b.Rangs);
    e.Emploi.OptionsEmploi().GrilleAImprimer = TOptionsImprimableEmploi::TypeGrilleImprimer::impUneGrilleParSemaine;
    e.Emploi.OptionsEmploi().SetDomaineActif(test::TRemplissageBaseEssai::Semaines(1, 3));
    test::TImprimanteEssai imprimante;
    imprimante.AvecImprimante(300, QSize(2480, 3508), TRect{50, 50, 2430, 3458});
    test::TDialoguesCibleEssai dialogues;
    test::TEnregistreurMessages messages;

    QTemporaryDir dossier;
    test::TServeurAiosmtpdEssai serveur(test::TServeurAiosmtpdEssai::TOptions{});
    QString erreur;
    if (!serveur.Demarrer(dossier.path(), &erreur)) {
        AState.SkipWithError(("aiosmtpd: " + erreur).toStdString().c_str());
        return;
    }
    TDemandeSmtpBanc demande;
    TypeParametresSmtp& p = demande.Parametres;
    p.Confirmes = true;
    p.NomServeur = QStringLiteral("127.0.0.1");
    p.PortIpServeur = serveur.Port();
    p.NomExpediteur = QStringLiteral("Vie scolaire");
    p.AdresseExpediteur = QStringLiteral("vs@lycee.fr");
    p.IgnorerStartTls = true;
    p.TimeOut = 30000;
    p.TousEnCopieCachee = false;
    TEnvoiCourrielsImpression envoi(demande, QStringLiteral("Orvanel Banc"), QStringLiteral("Orvanel Banc 1.0"));

    TOptionsCibleImprimante optionsImprimante(imprimante);
    TCibleMailImprimanteOVEmploi mail(e.Rapport, imprimante, *b.F.Base, &envoi, imprimante, dialogues);
    mail.SetOptionsImprimante(optionsImprimante);
    TOptionsEmailOV& options = mail.OptionsEmailOV();
    options.SetDestinataires(BitDestinataire(impDestProfesseur));
    options.Mode = TypeModeEmail::impMail;
    options.ApercuDansEditeur = true;
    options.Documents = impTypeMHTML | impTypePDF;
    e.Rapport.SetCibleRapport(&mail, TypeCibleRapport::impCibleMail);
    mail.SetLimitesImagesPages(TypeLimitesImagesPages{.NombreFils = 8});

    const double picAvant = PicMemoireMo();
    double picApres = picAvant;
    double secondesImages = 0, secondesTotal = 0, secondesProcesseur = 0;
    for (auto _ : AState) {
        QElapsedTimer chrono;
        const double processeur = SecondesProcesseur();
        chrono.start();
        const bool envoye = mail.Lancer();
        secondesTotal += double(chrono.nsecsElapsed()) / 1e9;
        secondesProcesseur += SecondesProcesseur() - processeur;
        if (!envoye || mail.NombreCourriersEnvoyes() != nombre || serveur.Messages().size() != nombre) {
            for (const test::TMessageEnregistre& m : messages.Messages)
                std::fprintf(stderr, "%s\n", qPrintable(m.Message));
            QStringList pour;
            for (const test::TMessageAiosmtpd& m : serveur.Messages())
                pour << m.Pour;
            for (int32_t i = 0; i < nombre; ++i)
                if (!pour.contains(QStringLiteral("prof%1@lycee.fr").arg(i)))
                    std::fprintf(stderr, "absent %d\n", int(i));
            std::fprintf(stderr, "envoye %d, courriers %d, recus %d\n", int(envoye), int(mail.NombreCourriersEnvoyes()),
                         int(serveur.Messages().size()));
            AState.SkipWithError("mails not all received");
            return;
        }
        AState.PauseTiming();
        picApres = PicMemoireMo();
        // The same images alone, made as the mailing makes them.
        TGestionnaireEmailRessource images(*b.F.Base, options, TypeGenreRessourceGrilleImp::ProfesseurImp, mail.CarnetAdresses());
        chrono.restart();
        mail.AjouterImagesPages(images, false);
        mail.AjouterImagesPages(images, true);
        secondesImages += double(chrono.nsecsElapsed()) / 1e9;
        // The sink's files are dropped: the disk holds one run at a time.
        for (const QString& f : QDir(dossier.path()).entryList(QDir::Files))
            if (f.endsWith(QStringLiteral(".eml")) || f.endsWith(QStringLiteral(".json")))
                QFile::remove(dossier.filePath(f));
        AState.ResumeTiming();
    }
    const double n = double(AState.iterations()) * nombre;
    AState.counters["courriels_par_s"] = benchmark::Counter(n / secondesTotal);
    AState.counters["ms_par_prof"] = benchmark::Counter(secondesTotal * 1000.0 / n);
    // All threads together (the server's process apart): what the mailing costs whatever the
    // machine's load, against the calling thread's share (the CPU column).
    AState.counters["ms_cpu_par_prof"] = benchmark::Counter(secondesProcesseur * 1000.0 / n);
    AState.counters["pic_Mo"] = benchmark::Counter(picApres);
    AState.counters["Ko_pic_par_prof"] = benchmark::Counter((picApres - picAvant) * 1024.0 / nombre);
    AState.counters["part_images"] = benchmark::Counter(secondesImages / secondesTotal);
    AState.SetItemsProcessed(AState.iterations() * nombre);
    AState.SetLabel(QStringLiteral("%1 pages").arg(3 * nombre).toStdString());
}
// 200 and 800 teachers; in the suite's quick run 5 and 20 (x4 still, a quarter of a minute
// instead of ten on two cores).
void TaillesMailing(benchmark::internal::Benchmark* ABanc)
{
    orv::bench::TaillesBanc(ABanc, {200, 800}, {5, 20});
}
BENCHMARK(BM_MailingEmplois)->Apply(TaillesMailing)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The base of school size read back from its image, made the open base as the program's list of
// bases makes it.
struct TBaseEcoleImages
{
    test::TGlobalesBaseOVEssai Globales;
    test::TBaseOVNetEssai Base;
    IPtr<TMajGlobalesTablesXiOV> GlobalesBase;
    std::string Erreur;
    TBaseEcoleImages()
    {
        InitialiserModule_storage_baseov();
        QString erreur;
        const QByteArray image = test::ImageBaseEcole(nullptr, erreur);
        if (image.isEmpty()) {
            Erreur = erreur.toStdString();
            return;
        }
        if (const IPtr<IErreur> e = Base.LireImage(image)) {
            Erreur = "base not read";
            return;
        }
        GlobalesBase = CreerPartage<TMajGlobalesTablesXiOV>();
        GlobalesBase->MettreAJourGlobales(0, Base.BaseXi.get());
    }
    ~TBaseEcoleImages()
    {
        if (GlobalesBase)
            GlobalesBase->MettreAJourGlobales(0, nullptr);
    }
    // The ranks of the rows of every resource of the kind.
    std::vector<uint32_t> Rangs(TypeGenreRessource AGenre)
    {
        TTableauIndices rangs(16);
        TXiRessource& table = *Base.BaseXi->XiRessource();
        for (auto it = table.Numeros(); it.Suivant();)
            if (table.Get(it.Courant()).Genre == AGenre)
                AjouterRangLigneRessource(*Base.BaseXi, AGenre, it.Courant(), rangs);
        return rangs.Items();
    }
};

QByteArray PngQt(const QImage& AImage)
{
    QByteArray png;
    QBuffer flux(&png);
    flux.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&flux, "png");
    (void)ecrivain.write(AImage);
    return png;
}

bool MemesPixels(const QImage& A, const QImage& B)
{
    if (A.size() != B.size())
        return false;
    const QImage a = A.convertToFormat(QImage::Format_RGB32);
    const QImage b = B.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if ((la[x] & 0xffffffu) != (lb[x] & 0xffffffu))
                return false;
    }
    return true;
}

void BM_ImagesPagesEcole(benchmark::State& AState)
{
    // Made for each run: its process-wide state is put back before the next benchmark.
    auto ecole = std::make_unique<TBaseEcoleImages>();
    if (!ecole->Erreur.empty()) {
        AState.SkipWithError(ecole->Erreur.c_str());
        return;
    }
    const bool classes = AState.range(0) == 1;
    const std::vector<uint32_t> rangs = ecole->Rangs(classes ? TypeGenreRessource::Classe : TypeGenreRessource::Professeur);
    test::TRapportEmploiEssai e(*ecole->Base.BaseXi, classes ? TypeGenreRessourceGrilleImp::ClasseImp : TypeGenreRessourceGrilleImp::ProfesseurImp, rangs);
    e.Emploi.OptionsEmploi().GrilleAImprimer = TOptionsImprimableEmploi::TypeGrilleImprimer::impUneGrilleParSemaine;
    e.Emploi.OptionsEmploi().SetDomaineActif(test::TRemplissageBaseEssai::Semaines(1, 3));
    test::TImprimanteEssai imprimante;
    imprimante.AvecImprimante(300, QSize(2480, 3508), TRect{50, 50, 2430, 3458});
    TCibleRapportEcran ecran(e.Rapport, imprimante);
    e.Rapport.SetCibleRapport(&ecran, TypeCibleRapport::impCibleMail);
    const auto rendre = qScopeGuard([&] {
        e.Rapport.LibererPages();
        e.Rapport.SetCibleRapport(nullptr, TypeCibleRapport::impCibleAucune);
    });
    e.Rapport.GenererPages();
    e.Rapport.ValiderGenerationPage();
    double secondesDessin = 0, secondesQt = 0, secondesPng = 0, octetsQt = 0, octetsPng = 0;
    int64_t pages = 0;
    // The suite's quick run looks for errors only: a few pages.
    const int32_t derniere = orv::bench::ModeRapide() ? std::min(6, e.Rapport.NumeroDernierePage()) : e.Rapport.NumeroDernierePage();
    for (auto _ : AState) {
        for (int32_t n = 1; n <= derniere; ++n) {
            QElapsedTimer chrono;
            chrono.start();
            const QImage image = TRapport::ImagePage(*e.Rapport.GetPage(n), e.Rapport.TailleImagePage(uint32_t(n)));
            secondesDessin += double(chrono.nsecsElapsed()) / 1e9;
            chrono.restart();
            const QByteArray qt = PngQt(image);
            secondesQt += double(chrono.nsecsElapsed()) / 1e9;
            chrono.restart();
            const TStatutOu<QByteArray> png = EncoderImagePng(image);
            secondesPng += double(chrono.nsecsElapsed()) / 1e9;
            if (!png || qt.isEmpty()) {
                AState.SkipWithError("page picture not encoded");
                return;
            }
            octetsQt += double(qt.size());
            octetsPng += double(png.Valeur().size());
            ++pages;
            // Outside the timings: the pixels decoded are the picture's.
            if (!MemesPixels(QImage::fromData(png.Valeur(), "PNG"), image)) {
                AState.SkipWithError(QStringLiteral("page %1: the pixels decoded differ").arg(n).toStdString().c_str());
                return;
            }
        }
    }
    const double p = double(std::max<int64_t>(1, pages));
    AState.counters["pages"] = benchmark::Counter(p);
    AState.counters["ms_dessin"] = benchmark::Counter(secondesDessin * 1000.0 / p);
    AState.counters["ms_qt"] = benchmark::Counter(secondesQt * 1000.0 / p);
    AState.counters["ms_png"] = benchmark::Counter(secondesPng * 1000.0 / p);
    AState.counters["Ko_qt"] = benchmark::Counter(octetsQt / 1024.0 / p);
    AState.counters["Ko_png"] = benchmark::Counter(octetsPng / 1024.0 / p);
    AState.SetLabel(classes ? "classes" : "teachers");
}
// 0: every teacher's timetable, 1: every class's.
BENCHMARK(BM_ImagesPagesEcole)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    // x4 teachers: at most x5 in time (flat per teacher).
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_MailingEmplois", 5, 4}});
}
