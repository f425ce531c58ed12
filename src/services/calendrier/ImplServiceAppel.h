#pragma once
// TServiceAppel: the roll calls of courses, one record per course and week. It checks no right
// and opens no transaction: each change is one write, committed and published at once. The
// course service deletes a course's calls through SupprimerTableau.
//
//   (void)CreerPartage<TServiceAppel>(liste, netBase, base);
//
// Threads: the user-interface thread, one call at a time.

#include "data/acces/ServicesAbsences.h"
#include "services/base/ServiceOV.h"

namespace orv {

class TXiAppel;

class TServiceAppel : public TServiceOV, public virtual IServiceAppel
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceAppel)

    void CreerSurModele(TypeAppel& AAppel, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroAppel) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAppels,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    TXiAppel* Appels() const;
};

} // namespace orv
