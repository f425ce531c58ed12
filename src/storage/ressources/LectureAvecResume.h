#pragma once
// A stored table that leaves out the articles whose required reference is 0 once read, and
// reports them in one line at the end of its reading:
//
//   class TNetX : public TNetAvecResume<TNetXiOVType<TypeX, TypeNetX>> { ... };
//   // in DeserialiserArticle, once every reference is read:
//   if (x.NumeroRessource == 0) FResume.Abandonner(AErreur);

#include "storage/base/ResumeLecture.h"

namespace orv {

template <class TMere>
class TNetAvecResume : public TMere
{
public:
    ORV_META_CLASSE(TNetAvecResume, TMere)
    using TMere::TMere;

    [[nodiscard]] IPtr<IErreur> LireContenuDonnee(IFormatter* AFormatter) override
    {
        FResume.Commencer();
        IPtr<IErreur> erreur = TMere::LireContenuDonnee(AFormatter);
        FResume.Terminer(erreur, TMere::NomDonnee());
        return erreur;
    }

    const TResumeLecture& Resume() const { return FResume; }

protected:
    // Leaves the article out (counted) when any of the required numbers is 0.
    void AbandonnerSiNul(std::initializer_list<uint32_t> ANumeros, IPtr<IErreur>& AErreur)
    {
        for (uint32_t n : ANumeros)
            if (n == 0) {
                FResume.Abandonner(AErreur);
                return;
            }
    }

    TResumeLecture FResume;
};

} // namespace orv
