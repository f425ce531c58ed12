#pragma once
// The edit of an integer: only digits (and a leading minus sign when allowed) can be typed, no
// more digits than the bound written out, and a text that is no integer shows the last valid
// value again. Bounds are active only when they differ; a value typed out of bounds is kept
// and reported by VerifierMinMax, for the owner to tell the user.

#include "controls/saisie/SXEditNumerique.h"

#include <cstdint>

namespace orv {

class TSXEditEntier : public TSXEditNumerique
{
public:
    explicit TSXEditEntier(QWidget* AParent = nullptr, const TFormatSettings* AFormat = nullptr);

    // Bounds both non-negative refuse the minus sign, whatever ASigne says.
    void Init(bool ASigne, int32_t AMin, int32_t AMax);
    int32_t Value() const { return FValue; }
    void SetValue(int32_t AValeur);
    int32_t MinValue() const { return FMinValue; }
    int32_t MaxValue() const { return FMaxValue; }
    bool Signe() const { return FSigne; }
    bool VerifierMinMax() const;

protected:
    QString TexteValeur() const override;
    void ZeroValeur() override { FValue = 0; }
    bool AccepterCaractere(QChar& ACaractere) const override;
    bool VerifierTexte(const QString& ATexte) override;

private:
    bool BornesActives() const { return FMinValue != FMaxValue; }
    bool TexteAdmis(const QString& ATexte) const;

    int32_t FValue = 0;
    int32_t FMinValue = 0;
    int32_t FMaxValue = 0;
    bool FSigne = false;
};

} // namespace orv
