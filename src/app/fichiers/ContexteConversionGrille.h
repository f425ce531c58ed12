#pragma once
// The time-grid conversion of one reading: sets the conversion's new grid from the chosen
// parameters and the base's state ebEnConversionGrilleHoraire, and puts both back when it goes
// (also when an exception passes), so that outside it the readers see no conversion.
//
//   { TContexteConversionGrille c(net, parametres); ... read, save as ... }

namespace orv {

class TNetBase;
class TSupParametrageCreationBase;

class TContexteConversionGrille
{
public:
    TContexteConversionGrille(TNetBase* ANetBase, const TSupParametrageCreationBase& AParametres);
    ~TContexteConversionGrille();
    TContexteConversionGrille(const TContexteConversionGrille&) = delete;
    TContexteConversionGrille& operator=(const TContexteConversionGrille&) = delete;

private:
    TNetBase* FNetBase;
};

} // namespace orv
