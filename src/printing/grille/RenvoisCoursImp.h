#pragma once
// The footnote store of a printable grid: one TRenvoisCoursGrille per grid number, and the
// numbers handed out, shared by every grid so that numbering continues from one grid to the
// next. Dropping a grid's footnotes gives its numbers back to the footnotes added after.

#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace orv {

class TRenvoisCoursGrille;

class TRenvoisCoursImp
{
public:
    TRenvoisCoursImp();
    ~TRenvoisCoursImp();
    TRenvoisCoursImp(const TRenvoisCoursImp&) = delete;
    TRenvoisCoursImp& operator=(const TRenvoisCoursImp&) = delete;

    // Drops every grid's footnotes; numbering starts again at 1.
    void Vider();
    // A new store for the grid (replacing the one it had).
    TRenvoisCoursGrille& CreerRenvoisGrille(uint32_t ANumeroGrille, const QString& ATitreGrille);
    TRenvoisCoursGrille* GetRenvoisGrille(uint32_t ANumeroGrille) const;
    // Drops the grid's footnotes; its first number is the next one handed out.
    void SupprimerRenvoisGrille(uint32_t ANumeroGrille);
    // The lowest grid number with footnotes kept, 0 when none.
    uint32_t GetNumeroGrilleATraiter() const;
    uint32_t ReserverNumeroRenvoi() { return FNumeroProchainRenvoi++; }
    void ReinitialiserNumerosRenvois() { FNumeroProchainRenvoi = 1; }
    uint32_t NumeroProchainRenvoi() const { return FNumeroProchainRenvoi; }
    // A sample text as wide as the widest number: "(88) " for numbers up to 99, "() " without
    // footnotes.
    QString GetStringMaxNumerosCours() const;

private:
    std::map<uint32_t, Possede<TRenvoisCoursGrille>> FRenvoisParGrille;
    uint32_t FNumeroProchainRenvoi = 1;
};

} // namespace orv
