# tests/host/extra.cmake -- the view's high-density test once more on a
# screen of two device pixels a point.
add_test(NAME host.hidpi_scale_2 COMMAND test_host --gtest_filter=HiDpiTest.*)
set_tests_properties(host.hidpi_scale_2 PROPERTIES
  ENVIRONMENT "${FERROWICK_TEST_ENV};QT_SCALE_FACTOR=2" TIMEOUT 120 ${FERROWICK_BUSY_TEST})
