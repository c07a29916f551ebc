#include <QTest>
class TesteImportacao : public QObject { Q_OBJECT };
QTEST_APPLESS_MAIN(TesteImportacao)
#include "tst_importacao.moc"
