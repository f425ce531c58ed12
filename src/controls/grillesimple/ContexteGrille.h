#pragma once
// The display context of a simple grid: a screen that shows several kinds of grid on one control
// gives it an object naming the kind on show, made on first use.

namespace orv {

class TSXCustomGrille;

class TContexteGrille
{
public:
    explicit TContexteGrille(TSXCustomGrille& AGrille) : FGrille(AGrille) {}
    virtual ~TContexteGrille() = default;
    TContexteGrille(const TContexteGrille&) = delete;
    TContexteGrille& operator=(const TContexteGrille&) = delete;

    virtual int GetContexte() const = 0;

protected:
    TSXCustomGrille& Grille() const { return FGrille; }

private:
    TSXCustomGrille& FGrille;
};

} // namespace orv
