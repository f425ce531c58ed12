#pragma once
// The edit of a real number with a fixed number of decimals: digits, the decimal separator of
// the number format (a typed "." or "," becomes it) and a leading minus sign when allowed; no
// more integer digits than the bound written out, no more decimals than asked. A text that is
// no number shows the last valid value again; leaving the field writes the value with exactly
// its decimals.

#include "controls/saisie/SXEditNumerique.h"

namespace orv {

class TSXEditReel : public TSXEditNumerique
{
public:
    explicit TSXEditReel(QWidget* AParent = nullptr, const TFormatSettings* AFormat = nullptr);

    // ADecimales below 1: any number of decimals, the value written in its shortest form.
    void Init(bool ASigne, double AMin, double AMax, int ADecimales);
    double Value() const { return FValue; }
    void SetValue(double AValeur);
    double MinValue() const { return FMinValue; }
    double MaxValue() const { return FMaxValue; }
    int Decimales() const { return FDecimales; }
    bool VerifierMinMax() const;

protected:
    QString TexteValeur() const override;
    void ZeroValeur() override { FValue = 0; }
    bool AccepterCaractere(QChar& ACaractere) const override;
    bool VerifierTexte(const QString& ATexte) override;

private:
    bool BornesActives() const { return FMinValue != FMaxValue; }
    bool CaractereAdmis(QChar ACaractere) const;
    bool TexteAdmis(const QString& ATexte) const;
    bool DecimalesAdmises(const QString& ATexte) const;

    double FValue = 0;
    double FMinValue = 0;
    double FMaxValue = 0;
    bool FSigne = false;
    int FDecimales = 0;
    QString FFormat;
};

} // namespace orv
