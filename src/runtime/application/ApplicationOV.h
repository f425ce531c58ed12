#pragma once
// The product's layer of the application object: it registers the product's shared services
// (event journals, application information, image cache, form helper), declares the journal
// categories and the images the timetable screens draw, and carries the product's feature
// switches.
//
// The skinned controls (hint bubbles, image cache, waiting boxes, form helper) belong to a later
// layer, reached through IControlesProduit, which that layer installs with DefinirControlesProduit.

#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationCommuneSarvex.h"
#include "runtime/application/ProceduresAttente.h"
#include "core/objet/InformationApplication.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace orv {

struct INotifiableChangementDeLangue;

enum class TypePaysDistribution : uint8_t { FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, ALLEMAGNE, ANGLETERRE, MAROC };

// The program's current country version, one process-wide byte (0 at start); readers take its
// low seven bits.
uint8_t VersionPaysCourante();
void DefinirVersionPaysCourante(uint8_t AValeur);
// "fr", "it", "be", "ch", "ne", "al", "an", "ar"; the empty text for any other value.
QString CodePays(uint8_t AValeur);

// The program-wide colour-accessibility flag.
bool AccessibiliteCouleur();

enum class TypeRetourCreationRaccourci : uint8_t { ECR_OK, ECR_ErreurSysteme, ECR_RaccourciDejaExistant, ECR_EchecCreation };

// The feature switches of the running edition.
class TFonctionnaliteOV
{
public:
    TFonctionnaliteOV();
    TypePaysDistribution FVersionPays;
    bool FGestionDemandeReservation = false;
    bool FObligationSuiviPublicationHTML = true;
};

// A letter image: a translated letter in bold Arial over a background image.
struct TypeImageLettre
{
    QString Image;
    QString Fond;
    int32_t Taille;
    QColor Couleur;
    QString CleTraduction;
};

// What the product layer asks of the skinned controls layer.
class IControlesProduit
{
public:
    virtual ~IControlesProduit() = default;
    // A skinned waiting box, for the product's waiting procedures.
    virtual IPtr<IProgression> CreerBoitePatience() = 0;
    // Creates the hint-bubble manager; InitialiserBullesAide sets its classes and routes the
    // show-hint event to it; LibererGestionnaireBulles frees it.
    virtual void CreerGestionnaireBulles() = 0;
    virtual void InitialiserBullesAide() = 0;
    virtual void LibererGestionnaireBulles() = 0;
    // Registers (and removes) the image cache and the form helper in the extension registry.
    virtual void EnregistrerExtensions() = 0;
    virtual void RetirerExtensions() = 0;
    virtual void DeclarerImagePNG(const QString& ANomRessource) = 0;
    virtual void AjouterImageLettre(const TypeImageLettre& AImage, const QString& ALettre) = 0;
    // Asks the image cache to rebuild its images (colour-accessibility change).
    virtual void ReconstruireImages() = 0;
};

// Installs the layer (not owned); nullptr: none, the calls are skipped.
void DefinirControlesProduit(IControlesProduit* AControles);

class TApplicationOV : public TApplicationCommuneSarvex
{
public:
    TApplicationOV();
    ~TApplicationOV() override;
    QString NomClasse() const override { return QStringLiteral("TApplicationOV"); }

    void Initialize() override;
    void LancerApplication() override;
    void Finalize() override;

    // The folder "Temp" beside the executable, created when missing.
    QString RepertoireTemporaire() const;
    TFonctionnaliteOV& GetFonctionnaliteOV() { return *FFonctionnaliteOV; }

    bool FOptionsAccessibiliteCouleur = false;
    void OnChangeOptionAccessibiliteCouleur();

    // Splits a display address into work group, tab and display (each cleared first).
    void AnalyseAdresse(const QString& AAdresse, QString& AIDGroupeDeTravail, QString& AIDOnglet, QString& AIDAffichage);
    // The display engine's splitter (installed by it); nothing before that.
    static void DefinirSeparateurAdresse(std::function<std::optional<QStringList>(const QString&)> AProc);

    virtual void InitialiserBullesAide();
    virtual TypeRetourCreationRaccourci CreerRaccourci(uint32_t) { return TypeRetourCreationRaccourci::ECR_OK; }
    // The edition answers its application information; nothing here.
    virtual IPtr<IInformationApplicationOV> CreerInformationApplicationOV() { return {}; }

    // The registered application object as a TApplicationOV; EInvalidCast otherwise.
    static TApplicationOV* GetApplicationOV();

    // The images the product declares and draws.
    static const QStringList& ImagesPNG();
    static const QList<TypeImageLettre>& ImagesLettres();

private:
    void InitTraitementsImage();

    Possede<TFonctionnaliteOV> FFonctionnaliteOV;
    // Empties the picture cache at a change of language and registers the treatments again;
    // registered while the application runs.
    IPtr<INotifiableChangementDeLangue> FNotifiableLangueImages;
};

TApplicationOV* DonnerApplicationOV();

} // namespace orv
