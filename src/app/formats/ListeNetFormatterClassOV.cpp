/*
 * Fills the writing class and the ordered reading list that the base class works from. The
 * single-file class stands in both, so a newly written file can be read again.
 */
#include "app/formats/ListeNetFormatterClassOV.h"

#include "app/formats/NetDataBaseFormatterOV7.h"
#include "app/formats/SupFormatterSMPMonoFichier.h"
#include "app/formats/SupFormatterSMPMultiFichier.h"
#include "app/formats/SupXiFormatterCompteur.h"

namespace orv {

void TListeNetFormatterClassOV::InitialiserFormatters()
{
    // Reading order matters: the ".smp" class ignores the signature and judges header words alone.
    FNetFormatterEcriture = TClasseNetFormatterDe<TSupFormatterSMPMonoFichier>::Classe();
    FNetFormattersClassLecture = {TClasseNetFormatterDe<TSupFormatterSMPMultiFichier>::Classe(),
                                  TClasseNetFormatterDe<TSupXiFormatterCompteur>::Classe(),
                                  TClasseNetFormatterDe<TNetXiMultiFichierSansEnteteFormatter>::Classe(),
                                  TClasseNetFormatterDe<TSupFormatterSMPMonoFichier>::Classe(),
                                  TClasseNetFormatterDe<TNetDataBaseFormatterOV7>::Classe()};
}

} // namespace orv
