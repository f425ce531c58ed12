#include "printing/cibleemail/EnvoiCourrielsImp.h"

namespace orv {

namespace {

// The mails kept and sent as one batch at the end: for senders that send only batches.
class TSessionParLot : public ISessionCourrielsImp
{
public:
    explicit TSessionParLot(IEnvoiCourrielsImp& AEnvoi) : FEnvoi(AEnvoi) {}

    TStatut Envoyer(const TCourrielImp& ACourriel) override
    {
        FCourriels.push_back(ACourriel);
        return {};
    }
    std::optional<int32_t> Terminer() override
    {
        if (FCourriels.empty())
            return 0;
        return FEnvoi.Envoyer(FCourriels);
    }

private:
    IEnvoiCourrielsImp& FEnvoi;
    std::vector<TCourrielImp> FCourriels;
};

} // namespace

Possede<ISessionCourrielsImp> IEnvoiCourrielsImp::OuvrirSession(bool)
{
    return FairePossede<TSessionParLot>(*this);
}

} // namespace orv
