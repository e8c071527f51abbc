#pragma once

#include <QString>

// Moves the test process into a network namespace of its own before any
// thread or socket exists, with loopback up and one veth pair carrying only
// test addresses (10.213.7.0/24). Nothing the test sends can leave it.
class PrivateTestNetwork
{
public:
    static constexpr const char *kLocalAddress = "10.213.7.1";
    static constexpr const char *kBroadcast = "10.213.7.255";

    // Call first in main(); false (with the reason) when the namespace
    // could not be made, in which case the test must not run.
    static bool enter(QString *error);
    // True when every interface is loopback or the test pair.
    static bool isSealed();
    // A further test address, for one more simulated printer: in the test
    // network or at a device's fixed address (192.168.1.x). The address is
    // the printer's, not one of this machine's own: a local route delivers
    // what is sent to it, so this machine's networks stay the ones it holds
    // an address in, as on a real one (discovery probes each of them and
    // waits out each one's silence). In the devices' network this machine
    // holds kDeviceNetworkOwnAddress, as a PC joined to a device's access
    // point does.
    static bool addAddress(const QString &address);
    static constexpr const char *kDeviceNetworkOwnAddress = "192.168.1.100";
};

// main() of a test that talks to simulated printers: the namespace first,
// then the application object and the test class.
#define PRIVATE_NETWORK_TEST_MAIN_WITH(ApplicationClass, TestClass)                                  \
    int main(int argc, char **argv)                                                                  \
    {                                                                                                \
        QString reason;                                                                              \
        if (!PrivateTestNetwork::enter(&reason)) {                                                   \
            fprintf(stderr, "refusing to run outside a private network: %s\n", qPrintable(reason)); \
            return 1;                                                                                \
        }                                                                                            \
        ApplicationClass app(argc, argv);                                                            \
        TestClass test;                                                                              \
        return QTest::qExec(&test, argc, argv);                                                      \
    }
#define PRIVATE_NETWORK_TEST_MAIN(TestClass) PRIVATE_NETWORK_TEST_MAIN_WITH(QCoreApplication, TestClass)
// The same for tests that show widgets.
#define PRIVATE_NETWORK_GUI_TEST_MAIN(TestClass) PRIVATE_NETWORK_TEST_MAIN_WITH(QApplication, TestClass)
