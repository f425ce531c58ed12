#include "users/locaux/ParametresArticlesInitiauxUTI.h"

#include "platform/rtl/Exception.h"
#include "platform/system/MagasinReglages.h"

#include <QVariant>

namespace orv {

TParametresArticlesInitiauxUTI TParametresArticlesInitiauxUTI::DepuisReglages()
{
    TParametresArticlesInitiauxUTI p;
    QVariant v;
    if (TMagasinReglages::Lire(TypeRacineReglages::Machine, CleReglages, NomMotDePasseSuperviseur, v)) {
        try {
            p.MotDePasseSuperviseur.DepuisHexa(v.toString());
        } catch (const EConvertError&) {
            // Not an enciphered password: the empty one stays.
        }
    }
    return p;
}

} // namespace orv
