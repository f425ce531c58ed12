#pragma once
// For tests only: a sender of the printouts' mails that records what it is handed, answers the
// hidden-copy setting it is given (or a cancelled settings dialog), and counts the questions.
//
//   test::TEnvoiCourrielsEnregistreur envoi;
//   envoi.CopieCachee = true;
//   gestionnaire.ConstruireCourriers(envoi);

#include "printing/cibleemail/EnvoiCourrielsImp.h"

#include <QStringList>

namespace orv::test {

class TEnvoiCourrielsEnregistreur : public IEnvoiCourrielsImp
{
public:
    // None: the settings dialog is cancelled.
    std::optional<bool> CopieCachee = false;
    // The batch's settings are cancelled.
    bool AnnulerEnvoi = false;
    int32_t Questions = 0;
    std::vector<TCourrielImp> Recus;

    std::optional<bool> TousEnCopieCachee() override
    {
        ++Questions;
        return CopieCachee;
    }
    std::optional<int32_t> Envoyer(const std::vector<TCourrielImp>& ACourriels) override
    {
        if (AnnulerEnvoi)
            return std::nullopt;
        Recus.insert(Recus.end(), ACourriels.begin(), ACourriels.end());
        return int32_t(ACourriels.size());
    }
    // Every recipient's address of every mail, sorted.
    QStringList Adresses() const
    {
        QStringList r;
        for (const TCourrielImp& c : Recus)
            for (const TDestinataireCourrielImp& d : c.Destinataires)
                r << d.Adresse;
        r.sort();
        return r;
    }
};

} // namespace orv::test
