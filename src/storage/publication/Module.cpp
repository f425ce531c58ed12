// Start-up of the stored publication, external-file and document tables: explicit, in
// dependency order, once.

#include "storage/publication/Module.h"

#include "domain/documents/Module.h"
#include "domain/etablissements/Module.h"
#include "domain/fichierexterne/Module.h"
#include "storage/base/Module.h"
#include "storage/publication/NetDocumentJoint.h"
#include "storage/publication/NetFichierExterne.h"
#include "storage/publication/NetFormatImpression.h"
#include "storage/publication/NetPublicationSurInternet.h"
#include "storage/publication/RessourcesPublication.h"
#include "timetable/base/Module.h"

namespace orv {

void InitialiserModule_storage_publication()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_storage_base();
    InitialiserModule_domain_fichierexterne();
    InitialiserModule_domain_documents();
    InitialiserModule_domain_etablissements();
    InitialiserModule_timetable_base();
    DeclarerResourceStringsPublication();
    EnregistrerDispositionsFichierExterne();
    EnregistrerDispositionsPublicationSurInternet();
    EnregistrerDispositionsDocumentJoint();
    EnregistrerDispositionsFormatImpression();
}

} // namespace orv
