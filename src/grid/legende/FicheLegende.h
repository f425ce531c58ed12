#pragma once
// TFicheLegende: the small floating window that explains the colours, letters and pictures with
// which the course sheet and its diagnosis tell why a course can or cannot be placed. It is a tool
// window that stays above and takes no focus; its texts are taken once, at creation.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QColor>
#include <QString>

#include <functional>

class QLabel;

namespace orv {

// The colours of wishes and unavailabilities (blue-green-red).
struct TypeCouleursLegende
{
    int32_t Voeu = 0x84C984;
    int32_t Indispo = 0x7979D4;
};

class TFicheLegende : public TSXSkinFormArrondie
{
public:
    // AEffectifSaisi: the open base manages entered head-counts.
    TFicheLegende(bool AEffectifSaisi, const TypeCouleursLegende& ACouleurs = {}, TSXbsSkinData* ASkinData = nullptr);
    ~TFicheLegende() override;

    // The head-count paragraph.
    QString TexteEffectif() const;
    // A control by its name (for tests and the screens that place around it).
    QWidget* Controle(const QString& ANom) const;
};

} // namespace orv
