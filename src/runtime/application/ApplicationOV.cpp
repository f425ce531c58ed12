#include "runtime/application/ApplicationOV.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/application/NotifiableLangueImages.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "core/fichiers/RegistreApplication.h"
#include "core/objet/DictionnaireExtensions.h"
#include "runtime/traduction/Dictionnaire.h"
#include "platform/rtl/Exception.h"

#include <QCoreApplication>
#include <QDir>

#include <atomic>
#include <utility>

namespace orv {

namespace {

std::atomic<uint8_t> GVersionPays{0};
bool GAccessibiliteCouleur = false;
IControlesProduit* GControles = nullptr;
std::function<std::optional<QStringList>(const QString&)> GSeparateurAdresse;

} // namespace

uint8_t VersionPaysCourante()
{
    return GVersionPays.load() & 0x7F;
}

void DefinirVersionPaysCourante(uint8_t AValeur)
{
    GVersionPays = AValeur;
}

QString CodePays(uint8_t AValeur)
{
    static const char* const codes[] = {"fr", "it", "be", "ch", "ne", "al", "an", "ar"};
    return AValeur < 8 ? QString::fromLatin1(codes[AValeur]) : QString();
}

bool AccessibiliteCouleur()
{
    return GAccessibiliteCouleur;
}

void DefinirControlesProduit(IControlesProduit* AControles)
{
    GControles = AControles;
}

TFonctionnaliteOV::TFonctionnaliteOV() : FVersionPays(static_cast<TypePaysDistribution>(VersionPaysCourante() % 8)) {}

// ---------------------------------------------------------------------------------------------

const QStringList& TApplicationOV::ImagesPNG()
{
    static const QStringList images = {
        QStringLiteral("AbsProfMotifAdministratif"), QStringLiteral("AbsProfMotifPersonnel"),
        QStringLiteral("CoursExportPNCours"), QStringLiteral("CoursExportPNCours&Service"),
        QStringLiteral("CoursExportPNCours&ServiceRouge"), QStringLiteral("CoursExportPNCoursRouge"),
        QStringLiteral("CoursExportSTSExportable"), QStringLiteral("CoursExportSTSNonExportable"),
        QStringLiteral("CoursPerso"), QStringLiteral("CoursPersoFils"), QStringLiteral("CoursPersoFilsMalPrecise"),
        QStringLiteral("CoursPersoMalPrecise"), QStringLiteral("DiagFicheCoursDemiIndispo"),
        QStringLiteral("DiagFicheCoursDemiIndispoOptionnelle"), QStringLiteral("DiagFicheCoursDemiVoeu"),
        QStringLiteral("DiagFicheCoursIndispo"), QStringLiteral("DiagFicheCoursIndispoOptionnelle"),
        QStringLiteral("DiagFicheCoursVoeu"), QStringLiteral("EtatEnEchec"), QStringLiteral("i+Rouge"),
        QStringLiteral("i+Vert"), QStringLiteral("PinceauBleu"), QStringLiteral("PinceauBleuClair"),
        QStringLiteral("PinceauMagenta"), QStringLiteral("PinceauOrange"), QStringLiteral("PinceauRouge"),
        QStringLiteral("PinceauVert"), QStringLiteral("PinceauViolet"), QStringLiteral("RencontrePasDeRencontre"),
        QStringLiteral("RencontrePrioritaire"), QStringLiteral("RencontreSouhaitee"), QStringLiteral("VerrouRouge"),
        QStringLiteral("VerrouRougeBarre"), QStringLiteral("VerrouRougePetit"), QStringLiteral("VerrouVert"),
    };
    return images;
}

const QList<TypeImageLettre>& TApplicationOV::ImagesLettres()
{
    const QColor noir(Qt::black), blanc(Qt::white), rouge(Qt::red);
    auto L = [](const char* AImage, const char* AFond, int32_t ATaille, QColor ACouleur) {
        return TypeImageLettre{QString::fromLatin1(AImage), QString::fromLatin1(AFond), ATaille, ACouleur,
                               QStringLiteral("ApplicationOVImageLettre") + QString::fromLatin1(AImage)};
    };
    static const QList<TypeImageLettre> images = {
        L("CoursCumulable", "CarreBlanc16", 9, noir),
        L("CoursFixe", "CarreOrange16", 9, blanc),
        L("CoursMobile", "CarreBlanc16", 9, noir),
        L("CoursVariable", "CarreMarron16", 9, blanc),
        L("JoursFeries", "DiagFicheCoursBlanc", 7, rouge),
        L("PauseDejeuner", "DiagFicheCoursMarron", 7, blanc),
        L("Pauses", "DiagFicheCoursMarron", 7, blanc),
        L("IncompatibiliteMatiere", "DiagFicheCoursBleuClair", 7, noir),
        L("Intercours", "DiagFicheCoursMarron", 7, blanc),
        L("IncompatibiliteSite", "DiagFicheCoursRose", 7, blanc),
        L("MaximumHoraireRessourceJour", "DiagFicheCoursJaune", 7, noir),
        L("MaximumHoraireMatiereJour", "DiagFicheCoursBleuClair", 7, noir),
        L("MaximumHoraireRessourceHebdo", "DiagFicheCoursJaune", 7, noir),
        L("MaximumHoraireMatiereHebdo", "DiagFicheCoursBleuClair", 7, noir),
        L("MaximumJoursParAn", "DiagFicheCoursMauve", 7, noir),
        L("MaximumJoursParSemaine", "DiagFicheCoursMauve", 7, noir),
        L("MaximumDemiJourParSemaine", "DiagFicheCoursMauveDemi", 7, noir),
        L("GroupeSalle", "DiagFicheCoursBlanc", 9, noir),
        L("CoursCumulable12Encadrer", "CarreBlanc12", 8, noir),
        L("CoursFixe12Encadrer", "CarreOrange12", 8, blanc),
        L("CoursMobile12Encadrer", "CarreBlanc12", 8, noir),
        L("CoursVariable12Encadrer", "CarreMarron12", 8, blanc),
    };
    return images;
}

TApplicationOV::TApplicationOV() : FFonctionnaliteOV(FairePossede<TFonctionnaliteOV>()) {}

TApplicationOV::~TApplicationOV()
{
    if (FNotifiableLangueImages)
        TChangementDeLangue::DesenregistrerNotifiable(FNotifiableLangueImages.get());
}

TApplicationOV* TApplicationOV::GetApplicationOV()
{
    auto* a = dynamic_cast<TApplicationOV*>(DonnerApplicationSarvex());
    if (!a)
        throw EInvalidCast(QStringLiteral("Transtypage de classe incorrect"));
    return a;
}

TApplicationOV* DonnerApplicationOV()
{
    return TApplicationOV::GetApplicationOV();
}

void TApplicationOV::Initialize()
{
    TApplicationCommuneSarvex::Initialize();
    // The registrations are made by the outermost initialisation only.
    if (FCompteurInitialisations != 1)
        return;
    if (GControles) {
        IControlesProduit* controles = GControles;
        InstallerProceduresAttenteProduit([controles] { return controles->CreerBoitePatience(); });
        GControles->CreerGestionnaireBulles();
    }
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       IPtr<IInterface>(CreerPartage<TJournaux>()));
    if (GControles)
        GControles->EnregistrerExtensions();
    if (IPtr<IInformationApplicationOV> info = CreerInformationApplicationOV()) {
        TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationOV::IID},
                                                           IPtr<IInterface>(info.get()));
        InitialiserRegistre(info->GetVersion(), 10);
    }
}

void TApplicationOV::LancerApplication()
{
    TApplicationCommuneSarvex::LancerApplication();
    if (IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>()) {
        journaux->Initialiser();
        static const char* const categories[][2] = {
            {"Application", "Application"}, {"Base de données", "Base"}, {"Archivage", "Archivage"},
            {"Sauvegarde", "Sauvegarde"},   {"Import", "Import"},         {"Export", "Export"},
            {"Sécurité", "Sécurité"}};
        for (const auto& c : categories) {
            const QString libelle = QString::fromUtf8(c[0]);
            const QString traduit = Txt_(libelle);
            journaux->AjouterCategorie(QString::fromUtf8(c[1]), traduit.isEmpty() ? libelle : traduit,
                                       traduit.isEmpty() ? libelle : traduit, false, 1, 1);
        }
    }
    if (GControles)
        for (const QString& image : ImagesPNG())
            GControles->DeclarerImagePNG(image);
    InitTraitementsImage();
    if (!FNotifiableLangueImages) {
        FNotifiableLangueImages = CreerPartage<TNotifiableLangueImages>([this] { InitTraitementsImage(); });
        TChangementDeLangue::EnregistrerNotifiable(FNotifiableLangueImages.get());
    }
    InitialiserBullesAide();
}

void TApplicationOV::InitTraitementsImage()
{
    if (!GControles)
        return;
    for (const TypeImageLettre& image : ImagesLettres())
        GControles->AjouterImageLettre(image, Txt_(image.CleTraduction));
}

void TApplicationOV::InitialiserBullesAide()
{
    if (GControles)
        GControles->InitialiserBullesAide();
}

void TApplicationOV::Finalize()
{
    if (FNotifiableLangueImages) {
        TChangementDeLangue::DesenregistrerNotifiable(FNotifiableLangueImages.get());
        FNotifiableLangueImages = nullptr;
    }
    if (FCompteurInitialisations == 1) {
        if (GControles) {
            GControles->LibererGestionnaireBulles();
            GControles->RetirerExtensions();
        }
        TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        LibererRegistre();
    }
    TApplicationCommuneSarvex::Finalize();
}

QString TApplicationOV::RepertoireTemporaire() const
{
    const QString dossier = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Temp"));
    QDir().mkpath(dossier);
    return dossier + QLatin1Char('/');
}

void TApplicationOV::OnChangeOptionAccessibiliteCouleur()
{
    GAccessibiliteCouleur = FOptionsAccessibiliteCouleur;
    if (GControles)
        GControles->ReconstruireImages();
}

void TApplicationOV::DefinirSeparateurAdresse(std::function<std::optional<QStringList>(const QString&)> AProc)
{
    GSeparateurAdresse = std::move(AProc);
}

void TApplicationOV::AnalyseAdresse(const QString& AAdresse, QString& AIDGroupeDeTravail, QString& AIDOnglet,
                                    QString& AIDAffichage)
{
    AIDGroupeDeTravail.clear();
    AIDOnglet.clear();
    AIDAffichage.clear();
    if (!GSeparateurAdresse)
        return;
    const std::optional<QStringList> parties = GSeparateurAdresse(AAdresse);
    if (!parties || parties->isEmpty())
        return;
    AIDGroupeDeTravail = parties->at(0);
    if (parties->size() > 1)
        AIDOnglet = parties->at(1);
    if (parties->size() > 2)
        AIDAffichage = parties->at(2);
}

} // namespace orv
