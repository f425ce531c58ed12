#pragma once
// TFrameDecoSelecMatieresDuCursus: the frame of the box that adds modules or subjects to cursus,
// and the box's behaviour over the rows of the modules (TAffichageSelecModules) or of the
// subjects (TAffichageSelecMatieres), whichever the combo shows. Included by its source and its
// tests, and by the program's tests that drive the box.

#include "controls/selection/SXDecoSelec.h"
#include "core/objet/IPtr.h"
#include "domain/cursus/GenreApport.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/choix/ChoixElementsDuCursus.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace orv {

class TAffichageSelecMatieres;
class TAffichageSelecModules;
class TSXSkinCheckBox;
struct IResultat;
struct IServiceMatiereCursus;
struct TContexteSelecMatieres;

class TFrameDecoSelecMatieresDuCursus : public TSXDecoSelecPack
{
public:
    TFrameDecoSelecMatieresDuCursus(const TContexteChoixCursus& AContexte, const std::vector<uint32_t>& ACursus,
                                    QWidget* AParent = nullptr);
    ~TFrameDecoSelecMatieresDuCursus() override;

    bool ValiderSelection(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                          const TTableauEntiers& ASelectionMoins) override;
    bool RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                         int32_t& ANbChoix, bool AConserverSelection) override;
    TypeEtatCoche GetCheckInitiale(TSXSelec* ASender, int32_t ARow) override;
    bool OnRequeteClic(TSXSelec* ASender, int32_t ARow, int32_t ACol) override;
    int32_t OnChangeTri(TSXSelec* ASender, int32_t ANoOptionTri) override;
    int32_t OnParseur(TSXSelec* ASender, const QString& AChaine) override;
    QString GetTexte(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush,
                     QRect& ARect, uint32_t& AFormat, int32_t ANoGroupeColonnes) override;

    // 0 the modules, 1 the subjects.
    void CBSelectionPourCursusChange();
    void RBNatureClick();
    void CheckBoxUniquementExtraitesClick();

    bool SurChoixMatieres() const { return FSurChoixMatieres; }
    TAffichageSelecModules& Modules() const { return *FModules; }
    TAffichageSelecMatieres& Matieres() const { return *FMatieres; }

    QLabel* lblSelectionDes = nullptr;
    QComboBox* CBSelectionPourCursus = nullptr;
    TSXSkinCheckBox* CheckBoxUniquementExtraites = nullptr;
    QWidget* PanelObligatoireAuChoix = nullptr;
    QRadioButton* rbObligatoire = nullptr;
    QRadioButton* rbAuChoix = nullptr;
    QLineEdit* EditLibelleAuChoix = nullptr;

protected:
    // The subjects shown for the optional subjects of these labels (the combo and the nature
    // hidden: only the label's subjects change).
    void MontrerMatieresDesLibelles(const std::vector<uint32_t>& ALibelles);
    bool ValiderMatieresDesLibelles();

    // The subjects to add, the combo and its label hidden (the box of the module detail).
    void MontrerMatieresAAjouter();

    const TContexteChoixCursus& C;
    // The cursus, or the modules, the subjects go to.
    std::vector<uint32_t> FSelectionCursus;
    std::vector<uint32_t> FLibelles;
    TypeGenreApport FGenre = TypeGenreApport::ApportCursus;

private:
    // Failed articles of an addition are told once (none failed: nothing is said).
    // ARaison: the service's reasons of the refused articles, told below the count's text.
    void AlerterEchecsMatieres(int32_t AEchecs, int32_t ANombre, const QString& ARaison);
    bool EnvoyerMatieres(int32_t ANombre, const std::function<IPtr<IResultat>(IServiceMatiereCursus&)>& AEnvoi);
    bool ValiderModules();
    bool ValiderMatieres();

    bool FSurChoixMatieres = false;
    Possede<TContexteSelecMatieres> FContexteMatieres;
    Possede<TAffichageSelecModules> FModules;
    Possede<TAffichageSelecMatieres> FMatieres;
};

// TFrameDecoSelecMatieresCursusAuChoix: the same box over the optional subjects of choice labels
// of cursus: a subject starts checked when every label holds it, mixed when some do; validating
// sends the subjects newly checked and newly unchecked for those labels.
class TFrameDecoSelecMatieresCursusAuChoix : public TFrameDecoSelecMatieresDuCursus
{
public:
    // AGenre: labels of cursus (ApportCursus) or of modules (ApportModule).
    TFrameDecoSelecMatieresCursusAuChoix(const TContexteChoixCursus& AContexte, const std::vector<uint32_t>& ACursus,
                                         const std::vector<uint32_t>& ALibelles,
                                         TypeGenreApport AGenre = TypeGenreApport::ApportCursus, QWidget* AParent = nullptr);

    bool ValiderSelection(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                          const TTableauEntiers& ASelectionMoins) override;
};

// TFrameDecoSelecMatieresDuModule: the same box adding subjects to modules, compulsory or
// optional under a label typed there (no module choice).
class TFrameDecoSelecMatieresDuModule : public TFrameDecoSelecMatieresDuCursus
{
public:
    TFrameDecoSelecMatieresDuModule(const TContexteChoixCursus& AContexte, const std::vector<uint32_t>& AModules,
                                    QWidget* AParent = nullptr);
};

} // namespace orv
